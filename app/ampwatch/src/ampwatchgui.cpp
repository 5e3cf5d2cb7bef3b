#include <Ampwatch/ampwatchgui.h>

#include "ui_ampwatchgui.h"

#include <QDir>
#include <QEvent>

AmpwatchGui::AmpwatchGui(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AmpwatchGui)
{
    ui->setupUi(this);
    showStoragePath();
}

AmpwatchGui::~AmpwatchGui()
{
    delete ui;
}

QString AmpwatchGui::storagePath() const
{
    return m_storagePath;
}

void AmpwatchGui::changeStoragePath(const QString &path)
{
    m_storagePath = path;
    showStoragePath();
}

void AmpwatchGui::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showStoragePath();
    }
    QWidget::changeEvent(event);
}

void AmpwatchGui::on_pb_back_clicked()
{
    emit closeAmpwatchGui();
}

void AmpwatchGui::showStoragePath()
{
    ui->lbl_storagePath->setText(m_storagePath.isEmpty()
                                     ? QString()
                                     : tr("Flight logs would be kept in: %1")
                                           .arg(QDir::toNativeSeparators(m_storagePath)));
}
