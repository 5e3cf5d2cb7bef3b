/*
 * Declares one plug-in class for each widget that the collection offers. Each hands its
 * description to WidgetPlugin in the constructor and overrides createWidget(), the one function
 * the base leaves open. TQWidgets creates them without a parent and deletes them itself.
 */
#pragma once

#include "widgetplugin.h"

/* Q_OBJECT is needed here and in the classes below, as the tests read each plug-in's own class
   name from its meta-object. */
class TQSwashplatePlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQSwashplatePlugin(QObject *parent = nullptr);
    /* Makes a new widget at each call; the plug-in keeps no pointer to it. */
    QWidget *createWidget(QWidget *parent) override;
};

class TQMonitorPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQMonitorPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class RestorePointListWidgetPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit RestorePointListWidgetPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class RestorePointWidgetV2Plugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit RestorePointWidgetV2Plugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TQAppButtonPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQAppButtonPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TQStackButtonPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQStackButtonPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TRVMainPortPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TRVMainPortPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TRVSidePortPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TRVSidePortPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

/* The one plug-in here without an icon. */
class CheckMarkPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit CheckMarkPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class DialPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit DialPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

/* Creates a Led; only the plug-in's name is in capitals. */
class LEDPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit LEDPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class FftWidgetPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit FftWidgetPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};
