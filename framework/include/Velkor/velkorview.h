#pragma once

#include <Velkor/velkor_global.h>

#include <QByteArray>
#include <QIcon>
#include <QMessageBox>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QTimer;
class VelkorDevice;
class VelkorViewModel;

// The program's style sheet, set around the device pages rather than above
// them.
//
// Under a style sheet of the application (or of an ancestor), the toolkit
// restyles a widget and everything below it whenever it changes parent:
// every widget unpolished and polished again, its rules matched, its
// palette and font set back and anew, although nothing of its style
// changed. The device window takes the shown page out of its scroll area
// and puts the next one in at every opening and at Home, so each turn
// restyled two whole pages (up to a tenth of a second for the larger ones).
// The toolkit skips this only for a widget that has no style sheet of its
// own and that neither the application nor its new parent gives one.
//
// So, once the program sets a sheet here, it sets none on the application:
// - A page itself carries no style sheet style; everything below it does,
//   and the cascade reads the program's sheet from the page's "styleSheet"
//   property, which VelkorView declares anew so that to the cascade the
//   page holds the program's sheet, in the place the application's sheet
//   held, below every sheet of the page's forms. QWidget::styleSheet() of
//   the page stays empty. A page taken out of its window or put in one is
//   then not restyled; the page's own palette and font are those the sheet
//   gives it (polishSurface()).
// - A page's content takes the program's sheet style after it is made, a
//   part at a time (VelkorView::styleContentFor()), as the page host asks
//   in turns of their own, or at once when the page is first shown: made
//   and polished under the toolkit's own style, each widget is then
//   polished once, rather than once for what it asks of its style as the
//   form makes it and again at its polish, and a turn that makes a page
//   does not also style it.
// - A window that shows pages does the same around the widget that holds
//   them (styleAround()): the widgets on the way down to it carry no style
//   sheet style, all others do.
// - The program gives every other window the sheet as its own.
//
// What the toolkit draws is the same as under the application's sheet:
// the same rules, in the same order of precedence.
class VELKOR_EXPORT VelkorPageStyle
{
public:
    // Sets the program's sheet (empty: none, the toolkit's own ways, as for
    // a sheet of the application); what already uses it is styled anew.
    static void setStyleSheet(const QString &sheet);
    static QString styleSheet();
    static bool isActive();

    // Gives widget and everything below it that has no style sheet style of
    // its own the program's, and keeps widget's when it loses it (its own
    // sheet taken away). Nothing while no sheet is set.
    static void styleContent(QWidget *widget);
    // As styleContent() for the widgets below root, in the order of the
    // tree, until about budgetMs have passed (0: no limit); true once every
    // one has the style. root's own style is left as it is.
    static bool styleBelow(QWidget *root, int budgetMs);
    // Gives widget itself the palette, font and attributes the program's
    // sheet gives it, without a style sheet style of its own: the surface
    // of a page, or of a window on the way down to its pages.
    static void polishSurface(QWidget *widget);
    // Styles root's widgets around host, the widget that holds the pages:
    // the surfaces of root, host and every widget between them, and the
    // content of every other widget below root.
    static void styleAround(QWidget *root, QWidget *host);
};

// Base of every device page. A page is a widget without parent until the
// device window embeds it; its device owns it.
//
// Message boxes: every box and question of a page goes through
// showMessage() (and askQuestion(), which asks through it). The box is the
// page's child (TQMessages), so a page deleted while its box is open (its
// device gone) takes the box along; the answer is then NoButton, and the
// caller must touch nothing of the page: it holds a QPointer to itself
// across the call. Tests answer a page's boxes by replacing showMessage()
// in a page of their own, or, for pages a device builds, with a
// TQMessages::Responder.
//
// In-place help: a page registers up to HelpStackCount stacked widgets in
// helpStack and installs itself as event filter on the application. While
// the device window has given the page the focus flag (setFocus()), a mouse
// press on any widget whose dynamic property "showHelp" holds n flips help
// stack n between its pages 0 and 1.
//
// Leaving and coming back: a page that has put the controller into a point
// of its menu leaves it on leavingView(). A hide of the window system (a
// minimised window) is a leave too, but only for a while: the page is
// shown again as the window is restored, and then says backInView(), where
// such a page enters again the point it left, as when its step is opened.
// Every other leave is final (hidden by the program, also when its window
// closes; the focus flag taken): the window opens the page anew through
// init() and update(). The window keeps the focus flag across a minimise,
// so a restore has no flag to give back.
//
// Assistive technology: a page's buttons take Press and Toggle as clicks
// (TQAccessible, installed by every page), and once the page is shown, or
// its language changed, its widgets are named from the captions the user
// sees (VelkorAccessibleNames).
class VELKOR_EXPORT VelkorView : public QWidget
{
    Q_OBJECT
    // What the style sheet cascade reads as the page's sheet: the program's
    // (VelkorPageStyle), unless the page was given one of its own.
    Q_PROPERTY(QString styleSheet READ cascadeStyleSheet WRITE setStyleSheet)
public:
    static constexpr int HelpStackCount = 13;

    explicit VelkorView(VelkorDevice *device);
    ~VelkorView() override;

    VelkorDevice *device() const;
    QIcon icon() const;
    bool hasHelpFocus() const;
    // Whether the page is out of sight only because the window system hid
    // it with its window (minimised): set by that hide before leavingView(),
    // cleared when the page is shown again and by every final leave.
    bool isHiddenWithWindow() const;

    // Checks the first button of group whose "value" property equals value;
    // with no such button, leaves no button of the group checked.
    static void selectButtonByValue(QButtonGroup *group, int value);

    bool eventFilter(QObject *watched, QEvent *event) override;

    using QWidget::setFocus;
    using QWidget::update;

    QString cascadeStyleSheet() const;

    // Gives the page's content the program's style sheet style
    // (VelkorPageStyle) for about budgetMs (0: all of it); true once it all
    // has it (at once without a sheet). The page does it itself when it is
    // shown with some of it still to do.
    bool styleContentFor(int budgetMs);
    // Readies the page for its first opening, a step at a time, each about
    // budgetMs long at most where it can be cut: what it would set up when
    // first shown (setUpAhead()), its content's style, and the sizes its
    // widgets ask of their texts and pictures, which the window's layout
    // asks for when it shows the page. While another page of its device is
    // on screen in a window's scroll area, the page then takes the size
    // that area will give it, and its layouts the heights its texts need
    // at that width, which the area asks for when it takes the page. True
    // once it is all done. The page host calls it in turns of their own.
    bool prepareFor(int budgetMs);

    // Set by pages that track their shape: 1 narrower than high, else 2.
    int orientation = 0;
    // The page's own steps (null for a page without steps); the device
    // window offers them when there is more than one row.
    VelkorViewModel *menuLayers = nullptr;
    QStackedWidget *helpStack[HelpStackCount] = {};

    // Sets up now what the page sets up when it is first shown (a form
    // built then rather than when the device is made); by default nothing.
    virtual void setUpAhead();

public slots:
    virtual void stkbutton_advanced_clicked(QStackedWidget *stack);
    virtual void setName(const QString &name);
    virtual void nextStep();
    virtual void previousStep();
    virtual void init();
    virtual void updateMenuStatus(const QByteArray &status);
    virtual void update(const QVariant &data);
    virtual void valueChanged(ushort id, int value);
    virtual void definitionChanged(ushort id, int min, int max, int def);
    virtual void updatePreset(QPair<int, int> menupoint, int value);

    void setIcon(const QIcon &icon);
    void setFocus();
    void removeFocus();

signals:
    void menuLayerUpdated(int layer);
    void backToOverview();
    void blockCurrentView(bool block);
    void nextButtonVisible(bool show);
    void previousButtonVisible(bool show);
    void updateProgress(int progress);
    // The device window took the focus flag away (removeFocus() while it
    // was set): the page is leaving the user's view. A page that holds
    // the device in a point of its menu leaves it here, as when hidden.
    void focusRemoved();
    // The page is leaving the user's view: it was hidden (also when its
    // window closed) or lost the focus flag. The one moment for a page that
    // holds the device in a point of its menu to leave it; never its
    // destructor, where the device may already be gone. May come twice for
    // one leave (hidden and unfocused).
    void leavingView();
    // The window system showed the page again after hiding it with its
    // window (a minimised window restored), with no final leave between: a
    // page that left a point of its menu on that hide (leavingView() while
    // isHiddenWithWindow()) enters it again here. A live test is not
    // started again: it was the user's action, and ended with the leave.
    void backInView();

protected:
    // Shows a modal box with the page as parent and gives the button
    // pressed, NoButton when the page went while the box was open.
    virtual QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    // A question with Yes and No through showMessage(); true for Yes.
    bool askQuestion(const QString &title, const QString &text, QMessageBox::Icon icon = QMessageBox::Question);

    // Stores the orientation that size stands for; for resizeEvent handlers.
    void setOrientationFor(const QSize &size);
    // Report leavingView() and backInView(); a page that overrides them
    // calls them.
    void hideEvent(QHideEvent *event) override;
    // Also names the page's widgets for assistive technology
    // (VelkorAccessibleNames), as they read once the page is shown or
    // retranslated.
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void nameWidgetsSoon();
    // One step of prepareFor(); true once the page is ready.
    bool prepareStep(int budgetMs);

    VelkorDevice *m_device;
    QIcon m_icon;
    bool m_focus = false;
    bool m_hiddenWithWindow = false;
    QTimer *m_naming = nullptr;
    // Whether all of the content has the program's style sheet style.
    bool m_contentStyled = false;
    // Inside the page's show event (where forms set up on first show are
    // made).
    bool m_showing = false;
    // How far prepareFor() has come.
    enum class Prepared { Nothing, SetUp, Styled, Sized, Fitted };
    Prepared m_prepared = Prepared::Nothing;
    QList<QPointer<QWidget>> m_unasked;
    // Whether the page was ever shown: its first showing is behind it.
    bool m_shownOnce = false;
};
