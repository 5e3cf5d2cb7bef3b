#include "languageconfig.h"

#include "appsettings.h"
#include "ui_languageconfig.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QResizeEvent>

namespace {
LanguageConfig::DirectoryChooser &directoryChooser()
{
    static LanguageConfig::DirectoryChooser chooser =
        [](QWidget *parent, const QString &caption, const QString &start) {
            return QFileDialog::getExistingDirectory(
                parent, caption, start,
                QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        };
    return chooser;
}

// Selects the buttons of the group whose unsigned property equals the stored
// value; a stored value that is not a number, or that no button carries,
// leaves the form's choice.
void selectStored(QButtonGroup *group, const char *property, const QVariant &stored)
{
    if (!stored.isValid())
        return;
    bool ok = false;
    const uint value = stored.toUInt(&ok);
    if (!ok)
        return;
    for (QAbstractButton *button : group->buttons()) {
        const QVariant carried = button->property(property);
        if (carried.isValid() && carried.toUInt() == value)
            button->setChecked(true);
    }
}
} // namespace

LanguageConfig::LanguageConfig(const QString &storagePath, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LanguageConfigForm)
{
    ui->setupUi(this);
    setWindowTitle(VelkorVersion::windowTitle());
    selectStored(ui->btngrp_font_size, "font_size", VelkorSettings::value(QStringLiteral("font_size")));
    selectStored(ui->btngrp_colors, "color", VelkorSettings::value(QStringLiteral("display_color")));
    ui->frm_interface->hide();
    ui->ledt_storage_path->setText(storagePath);
}

LanguageConfig::~LanguageConfig()
{
    delete ui;
}

void LanguageConfig::setDirectoryChooser(DirectoryChooser chooser)
{
    directoryChooser() = std::move(chooser);
}

void LanguageConfig::resizeEvent(QResizeEvent *event)
{
    event->accept();
}

void LanguageConfig::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The title carries only the version; it stays as it is.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
    }
    QWidget::changeEvent(event);
}

void LanguageConfig::on_pb_deutsch_clicked()
{
    emit changeLanguage(QLocale(QStringLiteral("DE_de")));
}

void LanguageConfig::on_pb_inglese_clicked()
{
    emit changeLanguage(QLocale(QStringLiteral("EN_en")));
}

void LanguageConfig::on_pb_francais_clicked()
{
    emit changeLanguage(QLocale(QStringLiteral("Fr_fr")));
}

void LanguageConfig::on_pb_chinese_clicked()
{
    emit changeLanguage(QLocale(QStringLiteral("ZH_zh")));
}

void LanguageConfig::on_pb_home_clicked()
{
    emit closeLanguageConfig();
}

void LanguageConfig::on_btngrp_font_size_buttonClicked(QAbstractButton *btn)
{
    const QVariant size = btn->property("font_size");
    if (!size.isValid())
        return;
    VelkorSettings::setValue(QStringLiteral("font_size"), size.toUInt());
    emit changeFontSize(size.toUInt());
}

void LanguageConfig::on_btngrp_colors_buttonClicked(QAbstractButton *btn)
{
    // "System" carries no colour: it switches the running program to the
    // dark sheets without changing the stored choice.
    char color = 0;
    const QVariant carried = btn->property("color");
    if (carried.isValid()) {
        color = static_cast<char>(carried.toUInt() & 0xFF);
        VelkorSettings::setValue(QStringLiteral("display_color"), int(color));
    }
    emit changeColorScheme(color);
}

void LanguageConfig::on_btngrp_connection_buttonClicked(QAbstractButton *btn)
{
    const QVariant carried = btn->property("type");
    if (!carried.isValid())
        return;
    const QByteArray latin1 = carried.toString().toLatin1();
    if (latin1.isEmpty())
        return;
    const char type = latin1.at(0);
    // The demo choice is for this run only.
    if (type == 'b' || type == 'u')
        VelkorSettings::setValue(QStringLiteral("sys_interface"), int(type));
    emit changeSysInterface(type);
}

void LanguageConfig::on_pb_change_storage_path_clicked()
{
    const QString path = directoryChooser()(this, tr("Choose Directory"), ui->ledt_storage_path->text());
    // A cancelled chooser answers an empty text: keep the folder there was.
    if (path.isEmpty())
        return;
    ui->ledt_storage_path->setText(path);
    VelkorSettings::setValue(QStringLiteral("storage_path"), path);
    emit changeStoragePath(path);
}
