#pragma once

#include <Tarvo/tarvo_global.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <initializer_list>

class QComboBox;
class QAbstractButton;
class QWidget;
class TarvoFblApp;

// The menu points of the older firmware's menu pages (setup, parameter,
// governor, expert), one table per page: each point a combo box of the
// device's presets held in one or more parameter ids, custom values edited
// in the Number dialog, controls that need a feature of the device.
//
// Showing never writes: a value reaches its box with the box's signals
// blocked. A user's choice is written at once with TarvoFblApp::setValue;
// the device's confirmation comes back as a value and is shown like any.
// A page hands the device's valueChanged to show() and its own slots to
// choose() and editCustom(), and keeps only what is its own (the setup
// page's rudder timing, the governor's gear ratio).
//
// A write the controller refuses is named to the user in a warning box
// (in the words of the pages' refusal box, reportRefusals()); the device
// reads the value back, and the box follows what the controller keeps.
class TARVO_EXPORT TarvoMenuPoints : public QObject
{
    Q_OBJECT
public:
    // The item a point shows for a value no choice stands for.
    static constexpr int NoItem = -1;
    static constexpr int KeepShown = -2;

    struct Point
    {
        QComboBox *box = nullptr;
        // The ids the point is held in, written in this order.
        QList<quint16> ids;
        // Per item the value of each id; empty: one id holding item + offset.
        QVector<QVector<int>> choices;
        int offset = 0;
        // What a value no item stands for shows (NoItem, KeepShown or an
        // item); a point over several ids keeps its item also while one of
        // its ids is not in the image yet.
        int unmatched = NoItem;

        // One id holding item + offset.
        static Point single(QComboBox *box, quint16 id, int offset = 0)
        {
            Point p;
            p.box = box;
            p.ids = {id};
            p.offset = offset;
            return p;
        }
        // Ids holding one of the combinations of choices.
        static Point combined(QComboBox *box, const QList<quint16> &ids,
                              const QVector<QVector<int>> &choices, int unmatched)
        {
            Point p;
            p.box = box;
            p.ids = ids;
            p.choices = choices;
            p.unmatched = unmatched;
            return p;
        }
    };

    struct Custom
    {
        quint16 id = 0;
        QAbstractButton *button = nullptr;
        // The box whose item 0 ("Custom") shows the value, or none.
        QComboBox *box = nullptr;
        QString itemFormat;          // e.g. "%1 (Custom Value)", translated
        QString buttonFormat;        // "%1" when empty
        // The dialog's caption: the controller's own term, not translated.
        QString caption;
        QString unit;
        double divisor = 1.0;
        int decimals = 0;
    };

    // Runs before each write of the page; true: the check took care of it
    // (wrote something else, or nothing) and the value is not written.
    using WriteCheck = std::function<bool(quint16 id, int value)>;

    TarvoMenuPoints(QWidget *page, TarvoFblApp *device);

    // A plain list as the pop-up of each box, so the style sheet reaches
    // its items.
    static void usePlainPopups(std::initializer_list<QComboBox *> boxes);
    // Sets the item with the box's signals blocked (restored after).
    static void showIndex(QComboBox *box, int index);

    // What init() asks the device for, in this order.
    void setRequestIds(const QList<quint16> &ids);
    void addPoint(const Point &point);
    void addCustom(const Custom &custom);
    // widget enabled only while the device has a feature of mask.
    void addGated(QWidget *widget, quint16 mask);
    // Ids of the page's own handling: a refusal of them is reported too.
    void addOwnIds(const QList<quint16> &ids);
    void setWriteCheck(const WriteCheck &check);
    // A refusal of the page's ids is told, in the box's words of
    // VelkorParameterBinding, as the language stands now.
    void reportRefusals();

    // Asks for definitions and values, enables by the features.
    void init();
    // The value shown where the page has it; false for an id of no point.
    bool show(quint16 id, int value);
    // The user picked index in box: the point's values written in order.
    bool choose(QComboBox *box, int index);
    // The user clicked the custom value's button: the dialog, then the
    // write when accepted. No dialog while the image lacks the id's
    // definition or value, or the device is not connected. False when
    // nothing was written.
    bool editCustom(quint16 id);
    // A write through the page's check.
    void write(quint16 id, int value);

    // The text of a raw value as custom.divisor/decimals show it.
    static QString customText(const Custom &custom, int value);
    // What the device's image holds; false when it lacks the id (or the
    // device went).
    bool imageValue(quint16 id, int &value) const;
    // The values of all ids, for a dialog of several parameters: false
    // when one is missing or the device is not connected (nothing could
    // be written).
    bool editableValues(const QList<quint16> &ids, QVector<int> &values) const;
    bool isConnected() const;

private:
    void showPoint(const Point &point);
    void refused(quint16 id);
    const Point *pointOf(const QComboBox *box) const;

    Q_DISABLE_COPY(TarvoMenuPoints)
    QWidget *m_page;
    QPointer<TarvoFblApp> m_device;
    QList<quint16> m_requestIds;
    QList<Point> m_points;
    QList<Custom> m_customs;
    QList<QPair<QPointer<QWidget>, quint16>> m_gated;
    QSet<quint16> m_own;
    WriteCheck m_check;
    QString m_refusedTitle;
    QString m_refusedText;
    // A refusal has been told; the refused ids whose value has not been
    // read back yet.
    bool m_refusalShown = false;
    QSet<quint16> m_readBack;
};
