#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvofblv50analyzeview.h>

class CoraxT7v50App;
class FennicV58App;
class Fennicv50App;

// "Analysis" of every edition: the Tarvo analysis logic (event log and
// vibration spectrum, bounded readers, per-page state reset by Refresh) on
// the family's form, with the Fennic governor rows of the event table (the
// family record's event rules). One implementation; each edition's class
// has its own form (the 5.x line's form, the others written from it at
// build time) and translates in its own context.
class FENNIC_EXPORT FennicV50AnalyzeView : public TarvoFblv50AnalyzeView
{
    Q_OBJECT
public:
    explicit FennicV50AnalyzeView(Fennicv50App *device);
    ~FennicV50AnalyzeView() override;

private:
    Q_DISABLE_COPY(FennicV50AnalyzeView)
};

class FENNIC_EXPORT FennicV58AnalyzeView : public TarvoFblv50AnalyzeView
{
    Q_OBJECT
public:
    explicit FennicV58AnalyzeView(FennicV58App *device);
    ~FennicV58AnalyzeView() override;

private:
    Q_DISABLE_COPY(FennicV58AnalyzeView)
};

class FENNIC_EXPORT CoraxT7v50AnalyzeView : public TarvoFblv50AnalyzeView
{
    Q_OBJECT
public:
    explicit CoraxT7v50AnalyzeView(CoraxT7v50App *device);
    ~CoraxT7v50AnalyzeView() override;

private:
    Q_DISABLE_COPY(CoraxT7v50AnalyzeView)
};
