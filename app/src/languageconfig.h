#pragma once

#include <QLocale>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace Ui {
class LanguageConfigForm;
}

// The options window: language, font size, colour scheme, the folder for
// logs and restore points, and the (hidden) serial interface choice. Each
// choice with a settings key is stored at once and announced by a signal;
// the controller applies it.
class LanguageConfig : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageConfig(const QString &storagePath, QWidget *parent = nullptr);
    ~LanguageConfig() override;

    // Asks the user for a folder; returns an empty text when the user
    // cancels. Tests put their own chooser here so that no dialog blocks.
    using DirectoryChooser = std::function<QString(QWidget *parent, const QString &caption,
                                                   const QString &startDirectory)>;
    static void setDirectoryChooser(DirectoryChooser chooser);

signals:
    void changeLanguage(QLocale lang);
    void closeLanguageConfig();
    void changeFontSize(uint size);
    void changeColorScheme(char color);
    void changeStoragePath(QString path);
    void changeSysInterface(char type);

public slots:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_pb_deutsch_clicked();
    void on_pb_inglese_clicked();
    void on_pb_francais_clicked();
    void on_pb_chinese_clicked();
    void on_pb_home_clicked();
    void on_btngrp_font_size_buttonClicked(QAbstractButton *btn);
    void on_btngrp_colors_buttonClicked(QAbstractButton *btn);
    void on_btngrp_connection_buttonClicked(QAbstractButton *btn);
    void on_pb_change_storage_path_clicked();

private:
    Q_DISABLE_COPY(LanguageConfig)
    Ui::LanguageConfigForm *ui;
};
