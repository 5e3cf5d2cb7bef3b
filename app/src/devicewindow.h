#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QComboBox;
class QPushButton;
class QScrollArea;
class VelkorDevice;
class VelkorView;

// What the two device windows share: one page of the connected device at a
// time in a scroll area, the device's overview as home and menu, and a
// combo box with previous/next buttons for a page's steps. Pages belong to
// their device; the window only borrows them and never deletes one.
class DeviceWindow : public QMainWindow
{
    Q_OBJECT
    // The program's sheet as the style sheet cascade reads it: the window
    // styles itself around its scroll area, where the pages come and go
    // without being restyled (VelkorPageStyle).
    Q_PROPERTY(QString styleSheet READ cascadeStyleSheet WRITE setStyleSheet)
public:
    ~DeviceWindow() override;

    QString cascadeStyleSheet() const;

    VelkorDevice *device() const;
    VelkorView *currentView() const;

public slots:
    void setDevice(VelkorDevice *device);

protected slots:
    void selectedViewChanged(QModelIndex current, QModelIndex previous);

protected:
    struct Widgets
    {
        QComboBox *comboBox;
        QScrollArea *scrollArea;
        QPushButton *home;
        QPushButton *previousStep;
        QPushButton *nextStep;
    };
    struct Behaviour
    {
        // Home on the overview closes the window (else shows the overview again).
        bool homeClosesAtOverview;
        // The shown page gets the focus flag for its in-place help.
        bool givesHelpFocus;
        int minimumHeight;
    };
    DeviceWindow();
    // Called by the derived constructor once its form is built.
    void setUpCommon(const Widgets &widgets, const Behaviour &behaviour);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Shows or hides the step controls of a page with steps.
    virtual void setStepControlsVisible(bool visible) = 0;
    // What Home hides besides the combo box.
    virtual void hideForOverview() = 0;
    // Ties the step buttons to what a page with steps reports.
    virtual void followStepButtons(VelkorView *view) = 0;

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_pb_home_clicked();
    void on_pb_nextStep_clicked();
    void on_pb_previousStep_clicked();

private:
    Q_DISABLE_COPY(DeviceWindow)
    VelkorView *homeView() const;
    QAbstractItemModel *pageList() const;
    void goHome(bool force);
    void openPage(const QModelIndex &current, bool force);
    void leavePage();

    Widgets w = {};
    Behaviour b = {};
    VelkorDevice *m_device = nullptr;
    QPointer<VelkorView> m_currentView;
    bool settingDevice = false;
};
