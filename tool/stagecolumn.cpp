// SPDX-License-Identifier: GPL-2.0-or-later
#include "stagecolumn.h"

#include "listbar.h"
#include "metrics.h"
#include "table.h"

StageColumn::StageColumn(QWidget *parent) : QWidget(parent)
{
    // Takes whatever height the window gives; the bars' resting places follow it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void StageColumn::addBar(ListBar *bar)
{
    bar->setParent(this);
    m_bars.append(bar);
    // A new bar can change both the width and the step, so the layout is asked for new hints.
    updateGeometry();
}

void StageColumn::setPanel(Table *panel)
{
    panel->setParent(this);
    m_panel = panel;
}

void StageColumn::setPanelTexts(const QStringList &texts)
{
    m_texts = texts;
    updateGeometry();
}

int StageColumn::gap() const
{
    return qRound(3 * korvixFontScale(this));
}

int StageColumn::step() const
{
    int height = 0;
    for (const ListBar *bar : m_bars)
        height = qMax(height, bar->sizeHint().height());
    // Every bar rests on the same pitch: the tallest bar plus the gap.
    return height + gap();
}

int StageColumn::panelInset() const
{
    return qRound(3 * korvixFontScale(this));
}

int StageColumn::topY(int bar) const
{
    return bar * step();
}

int StageColumn::bottomY(int bar) const
{
    // Bars stack upward from the bottom edge: with height 400, step 33 and gap 3, bar 3 rests at
    // 370 and bar 0 at 271.
    return height() - (barCount - bar) * step() + gap();
}

void StageColumn::moveBar(int bar, int fromY, int toY, qreal progress)
{
    if (bar < 0 || bar >= m_bars.size())
        return;
    // Linear between the two ends: going from 271 to 33, progress 0.5 puts the bar at 152.
    m_bars.at(bar)->move(0, qRound(fromY + (toY - fromY) * progress));
}

QPoint StageColumn::panelPosition(int stage) const
{
    return QPoint(panelInset(), stage * step() + 2);
}

void StageColumn::placeForStage(int stage)
{
    m_stage = stage;
    for (int i = 0; i < m_bars.size(); ++i) {
        ListBar *bar = m_bars.at(i);
        bar->resize(width(), step() - gap());
        // Stage 0, before anything is shown: all stacked at the top.
        bar->move(0, stage == 0 || i < stage ? topY(i) : bottomY(i));
    }
    if (!m_panel)
        return;
    // Stages 0 and 4 reuse the panel place of stages 1 and 3, so the panel stays between the top
    // and bottom bars.
    const int shownStage = qBound(1, stage, barCount - 1);
    const QPoint at = panelPosition(shownStage);
    const int bottom = bottomY(shownStage) - 2;
    m_panel->setGeometry(at.x(), at.y(), width() - 2 * panelInset(), qMax(0, bottom - at.y()));
}

QSize StageColumn::sizeHint() const
{
    return minimumSizeHint();
}

QSize StageColumn::minimumSizeHint() const
{
    int width = qRound(200 * korvixFontScale(this));
    for (const ListBar *bar : m_bars)
        width = qMax(width, bar->sizeHint().width());
    // The panel lies between all four bars, whatever the stage.
    int panel = 0;
    if (m_panel)
        for (const QString &text : m_texts)
            panel = qMax(panel, m_panel->heightForText(text, width - 2 * panelInset()));
    // Whatever the stage, placeForStage gives the panel the height minus four steps minus 4 plus
    // the gap, so with this height the tallest text fits.
    return QSize(width, barCount * step() + panel + 4);
}

void StageColumn::resizeEvent(QResizeEvent *)
{
    // A resize while a bar slides is corrected by the next animation step.
    placeForStage(m_stage);
}
