#pragma once

#include <Tarvo/tarvorecognition.h>

// A firmware line's device class is a class of its own for what its name
// and meta-object are: the class the plugin reports, the translation
// context of its line's texts, the device type its pages take, and the two
// slots it lists as its own. Everything it does differently from the other
// lines is its row in the family's table of lines
// (TarvoRecognition::line<Class>(), in the family's composition), which its
// constructor takes by its meta-object from the family's lines. So a line
// class is declared and defined by one line in its header,
//
//     class TARVO_EXPORT TarvoFblv57App : public TarvoFblv50App
//     { Q_OBJECT TARVO_LINE_CLASS(TarvoFblv57App, TarvoFblv50App, tarvoFirmwareLines()) };
//
// Q_OBJECT stands in the class itself, where the build's scan for classes
// to run moc on looks for it; moc expands the macro below, which it finds
// through the include path, so the meta-object lists the slots.
//
// A line class takes (plugin, name, port, link word, recovery, icon)
// (TARVO_LINE_CLASS), or also the update-only choice after recovery
// (TARVO_UPDATABLE_LINE_CLASS, whose plugin may be of the type Plugin). Its
// base takes (plugin, name, port, link word, recovery, update-only, icon,
// line), and after the line what a family base wants besides (Fennic's
// edition): the arguments TARVO_UPDATABLE_LINE_CLASS is given after the
// lines. The lines are the family's accessor of its table (declared before
// the class), which the composition registers (TarvoRecognition::
// Registration): the class is built whole once its base is, buildDevice()
// making its pages.

// The slots only name the base's: what they build is the line's row.
#define TARVO_LINE_CLASS_MEMBERS_(Class, Base)                                                  \
public:                                                                                         \
    ~Class() override = default;                                                                \
                                                                                                \
protected Q_SLOTS:                                                                              \
    void addViews(bool Recovery) override                                                       \
    {                                                                                           \
        Base::addViews(Recovery);                                                               \
    }                                                                                           \
    void addDemoDevice() override                                                               \
    {                                                                                           \
        Base::addDemoDevice();                                                                  \
    }                                                                                           \
                                                                                                \
private:                                                                                        \
    Q_DISABLE_COPY(Class)

#define TARVO_LINE_CLASS(Class, Base, lines)                                                    \
public:                                                                                         \
    Class(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,     \
          bool recovery, const QIcon &icon)                                                     \
        : Base(plugin, name, port, linkWord, recovery, false, icon,                             \
               TarvoRecognition::lineOf(lines, staticMetaObject))                               \
    {                                                                                           \
        buildDevice();                                                                          \
    }                                                                                           \
    TARVO_LINE_CLASS_MEMBERS_(Class, Base)

#define TARVO_UPDATABLE_LINE_CLASS(Class, Plugin, Base, lines, ...)                             \
public:                                                                                         \
    Class(Plugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,           \
          bool recovery, bool updateOnly, const QIcon &icon)                                    \
        : Base(plugin, name, port, linkWord, recovery, updateOnly, icon,                        \
               TarvoRecognition::lineOf(lines, staticMetaObject) __VA_OPT__(, ) __VA_ARGS__)   \
    {                                                                                           \
        buildDevice();                                                                          \
    }                                                                                           \
    TARVO_LINE_CLASS_MEMBERS_(Class, Base)
