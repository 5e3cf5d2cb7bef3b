#include <Fennic/fennicanalyzeview.h>

#include "ui_coraxt7v50analyzeview.h"
#include "ui_fennicv50analyzeview.h"
#include "ui_fennicv58analyzeview.h"

#include <Fennic/fennicapp.h>

namespace {

// The texts the shared page logic sets at run time and the event texts, in
// the contexts of the editions the catalogue translates (the newer line's
// edition stays in English), so that the plugin's catalogue alone
// translates the page. The page's sentences about a log or spectrum that
// could not be read are not the family's: the Tarvo catalogue translates
// them once, under the shared page.
[[maybe_unused]] const char *const RunTimeTexts[] = {
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "Wait..."),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "Stop"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "Last update: "),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "Wait..."),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "Stop"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "Last update: "),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "Device booting!"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "Starting sensor init."),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "Waiting for receiver."),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "Unknown boot event."),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "BOOT error!"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: not positioned correctly"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: release cyclic!"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: heli flying"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: wrong collective position!"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: not in rest position"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: heli moved"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: heli shaking"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "BANK SWITCH: Current bank"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "GYRO: HeadingLock"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "GYRO: Rate mode"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "GYRO: OFF!"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "THROTTLE: Warning! Throttle high."),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: Roll angle"),
    QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "ATTITUDE: Pitch angle"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "Device booting!"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "Starting sensor init."),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "Waiting for receiver."),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "Unknown boot event."),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "BOOT error!"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: not positioned correctly"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: release cyclic!"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: heli flying"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: wrong collective position!"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: not in rest position"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: heli moved"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: heli shaking"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "BANK SWITCH: Current bank"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "GYRO: HeadingLock"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "GYRO: Rate mode"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "GYRO: OFF!"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "THROTTLE: Warning! Throttle high."),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: Roll angle"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "ATTITUDE: Pitch angle"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "GOVERNOR: Set RPM"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "GOVERNOR: Throttle"),
    QT_TRANSLATE_NOOP("CoraxT7v50AnalyzeView", "GOVERNOR: Could not reach RPM!")};

// Sets an edition's form up on the page.
template <class Form>
TarvoAnalyzerForm setUpForm(QWidget *page)
{
    Form form;
    form.setupUi(page);
    return TarvoAnalyzerForm::of(form);
}

} // namespace

FennicV50AnalyzeView::FennicV50AnalyzeView(Fennicv50App *device)
    : TarvoFblv50AnalyzeView(device, &setUpForm<Ui::FennicV50AnalyzeView>)
{
}

FennicV50AnalyzeView::~FennicV50AnalyzeView() = default;

FennicV58AnalyzeView::FennicV58AnalyzeView(FennicV58App *device)
    : TarvoFblv50AnalyzeView(device, &setUpForm<Ui::FennicV58AnalyzeView>)
{
}

FennicV58AnalyzeView::~FennicV58AnalyzeView() = default;

CoraxT7v50AnalyzeView::CoraxT7v50AnalyzeView(CoraxT7v50App *device)
    : TarvoFblv50AnalyzeView(device, &setUpForm<Ui::CoraxT7v50AnalyzeView>)
{
}

CoraxT7v50AnalyzeView::~CoraxT7v50AnalyzeView() = default;
