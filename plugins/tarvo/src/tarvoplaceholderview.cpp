#include <Tarvo/tarvoplaceholderview.h>

#include "ui_tarvoplaceholderview.h"

TarvoPlaceholderView::TarvoPlaceholderView(VelkorDevice *device, const QString &title)
    : VelkorView(device)
    , ui(new Ui::TarvoPlaceholderWidget)
{
    ui->setupUi(this);
    setName(title);
    ui->lbl_title->setText(title);
}

TarvoPlaceholderView::~TarvoPlaceholderView()
{
    delete ui;
}

QString TarvoPlaceholderView::notice() const
{
    return ui->lbl_notAvailable->text();
}
