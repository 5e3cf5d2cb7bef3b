#include "devicewindow.h"

#include "appsettings.h"
#include "programicon.h"

#include <Velkor/velkordevice.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqmessages.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

DeviceWindow::DeviceWindow()
    : QMainWindow(nullptr)
{
}

DeviceWindow::~DeviceWindow()
{
    // The page belongs to the device, not to the window.
    if (w.scrollArea)
        w.scrollArea->takeWidget();
}

void DeviceWindow::setUpCommon(const Widgets &widgets, const Behaviour &behaviour)
{
    w = widgets;
    b = behaviour;
    setMinimumSize(800, b.minimumHeight);
    setWindowIcon(programIcon());
    setWindowTitle(VelkorVersion::windowTitle());
    w.comboBox->setView(new QListView(w.comboBox));
    delete w.scrollArea->takeWidget();
    VelkorPageStyle::styleAround(this, w.scrollArea->viewport());
}

QString DeviceWindow::cascadeStyleSheet() const
{
    const QString own = QMainWindow::styleSheet();
    return own.isEmpty() ? VelkorPageStyle::styleSheet() : own;
}

VelkorDevice *DeviceWindow::device() const
{
    return m_device;
}

VelkorView *DeviceWindow::currentView() const
{
    return m_currentView;
}

VelkorView *DeviceWindow::homeView() const
{
    if (!m_device)
        return nullptr;
    if (VelkorView *overview = m_device->overrideView())
        return overview;
    VelkorViewModel *pages = m_device->viewModel();
    auto *item = pages ? dynamic_cast<VelkorViewItem *>(pages->item(pages->index(0, 0))) : nullptr;
    return item ? item->view() : nullptr;
}

QAbstractItemModel *DeviceWindow::pageList() const
{
    return m_device ? m_device->viewModel() : nullptr;
}

void DeviceWindow::setDevice(VelkorDevice *device)
{
    if (!device) {
        // The device is going; so are its pages.
        leavePage();
        w.scrollArea->takeWidget();
        m_currentView = nullptr;
        m_device = nullptr;
        return;
    }
    m_device = device;
    settingDevice = true;
    on_pb_home_clicked();
    settingDevice = false;
}

void DeviceWindow::on_pb_home_clicked()
{
    if (!m_device)
        return;
    if (!settingDevice && m_currentView && m_currentView == homeView() && b.homeClosesAtOverview) {
        close();
        return;
    }
    goHome(true);
}

void DeviceWindow::goHome(bool force)
{
    {
        const QSignalBlocker blocker(w.comboBox);
        w.comboBox->clear();
        w.comboBox->setModel(pageList());
        w.comboBox->setCurrentIndex(0);
        w.comboBox->hide();
    }
    hideForOverview();
    if (!settingDevice) {
        leavePage();
        if (m_currentView && b.givesHelpFocus)
            m_currentView->removeFocus();
    }
    m_currentView = homeView();
    QAbstractItemModel *pages = pageList();
    if (pages)
        openPage(pages->index(0, 0), force);
}

void DeviceWindow::leavePage()
{
    if (!m_currentView)
        return;
    VelkorView *view = m_currentView;
    disconnect(view, &VelkorView::menuLayerUpdated, this, &DeviceWindow::on_comboBox_currentIndexChanged);
    disconnect(view, &VelkorView::backToOverview, this, &DeviceWindow::on_pb_home_clicked);
    disconnect(view, &VelkorView::previousButtonVisible, w.previousStep, &QWidget::setVisible);
    disconnect(view, &VelkorView::nextButtonVisible, w.nextStep, &QWidget::setVisible);
}

void DeviceWindow::selectedViewChanged(QModelIndex current, QModelIndex previous)
{
    Q_UNUSED(previous)
    if (!m_device)
        return;
    if (m_currentView && m_currentView != homeView()) {
        // A step within the current page.
        if (current.row() < 0)
            return;
        m_currentView->update(QVariant(current.row()));
        const QSignalBlocker blocker(w.comboBox);
        w.comboBox->setCurrentIndex(current.row());
        return;
    }
    openPage(current, false);
}

void DeviceWindow::openPage(const QModelIndex &current, bool force)
{
    QAbstractItemModel *pages = pageList();
    if (!current.isValid() || current.model() != pages)
        return;
    if (!force && !settingDevice && !m_device->isMenuAccessible(current.row())) {
        // The device may be lost while the box is open, and its window go.
        const QPointer<DeviceWindow> self(this);
        TQMessages::show(this, QMessageBox::Critical, tr("Stop!"), tr("Please wait until system has initialized!"));
        if (!self)
            return;
        const QSignalBlocker blocker(w.comboBox);
        w.comboBox->setCurrentIndex(0);
        return;
    }
    auto *item = dynamic_cast<VelkorViewItem *>(m_device->viewModel()->item(current));
    VelkorView *view = item ? item->view() : nullptr;
    if (!view)
        return;

    const QSignalBlocker blocker(w.comboBox);
    leavePage();
    w.scrollArea->takeWidget();
    if (m_currentView && b.givesHelpFocus)
        m_currentView->removeFocus();
    m_currentView = view;
    if (view != homeView()) {
        w.home->show();
        if (b.givesHelpFocus)
            view->setFocus();
    }
    w.scrollArea->setWidget(view);
    w.comboBox->clear();

    QAbstractItemModel *steps = view->menuLayers;
    if (steps && steps->rowCount() > 1 && steps != pages) {
        w.comboBox->setModel(steps);
        setStepControlsVisible(true);
        view->init();
        w.comboBox->show();
        followStepButtons(view);
        w.comboBox->setCurrentIndex(0);
    } else {
        w.comboBox->hide();
        setStepControlsVisible(false);
    }
    view->update(QVariant(0));
    connect(view, &VelkorView::menuLayerUpdated, this, &DeviceWindow::on_comboBox_currentIndexChanged);
    connect(view, &VelkorView::backToOverview, this, &DeviceWindow::on_pb_home_clicked);
}

void DeviceWindow::on_comboBox_currentIndexChanged(int index)
{
    if (!m_device || !m_currentView)
        return;
    QModelIndex current;
    QAbstractItemModel *steps = m_currentView->menuLayers;
    if (index >= 0 && steps && index < steps->rowCount())
        current = steps->index(index, 0);
    selectedViewChanged(current, QModelIndex());
}

void DeviceWindow::on_pb_nextStep_clicked()
{
    if (m_device && m_currentView)
        m_currentView->nextStep();
}

void DeviceWindow::on_pb_previousStep_clicked()
{
    if (m_device && m_currentView)
        m_currentView->previousStep();
}

void DeviceWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back)
        on_pb_home_clicked();
    event->accept();
}

void DeviceWindow::closeEvent(QCloseEvent *event)
{
    leavePage();
    w.scrollArea->takeWidget();
    if (m_device)
        m_device->disconnect();
    // The window goes when the controller hears that the device is gone.
    event->ignore();
}

void DeviceWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}
