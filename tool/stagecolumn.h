// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class ListBar;
class Table;

// The wizard's side bar: the four stage bars and, under the bar of the current stage, the text
// panel. The bars of the stages reached stand at the top, the others at the bottom; a stage
// change slides one bar (the first change three together) from one end to the other. Sizes
// follow the font, and the column is as tall as the longest stage text needs.
class StageColumn : public QWidget
{
    Q_OBJECT
public:
    static const int barCount = 4;

    explicit StageColumn(QWidget *parent);

    void addBar(ListBar *bar);
    void setPanel(Table *panel);
    // Every text the panel will show, so the column is tall enough for each from the start.
    void setPanelTexts(const QStringList &texts);

    // Where bar i rests at the top and at the bottom.
    int topY(int bar) const;
    int bottomY(int bar) const;
    // Moves bar i along its way: 0 at from, 1 at to.
    void moveBar(int bar, int fromY, int toY, qreal progress);
    // Every bar at rest for stage (0 to 4), the panel under the stage's bar.
    void placeForStage(int stage);
    QPoint panelPosition(int stage) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int step() const;
    int gap() const;
    int panelInset() const;

    QList<ListBar *> m_bars;
    Table *m_panel = nullptr;
    QStringList m_texts;
    int m_stage = 0;
};
