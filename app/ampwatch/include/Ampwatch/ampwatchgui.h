#pragma once

#include <Ampwatch/ampwatch_global.h>

#include <QWidget>

namespace Ui {
class AmpwatchGui;
}

// The flight-log window. Flight logs need a platform service this build
// does not have, so the window only says so and offers the way back.
class AMPWATCH_EXPORT AmpwatchGui : public QWidget
{
    Q_OBJECT
public:
    explicit AmpwatchGui(QWidget *parent = nullptr);
    ~AmpwatchGui() override;

    QString storagePath() const;

signals:
    void closeAmpwatchGui();

public slots:
    void changeStoragePath(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pb_back_clicked();

private:
    Q_DISABLE_COPY(AmpwatchGui)
    void showStoragePath();

    Ui::AmpwatchGui *ui;
    QString m_storagePath;
};
