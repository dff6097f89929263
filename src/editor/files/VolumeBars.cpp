/*
 * For each side, builds a caption, a vertical 0–100 bar starting at 100, and a value label, all
 * placed in twips converted by pixels. Moving a bar updates its label and sends that side's volume
 * to the channel alias at once. loadFromRequest sets the bars quietly, and applyToChannel sends
 * both volumes once a channel is open.
 */
#include "VolumeBars.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "media/Canal.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QScrollBar>

VolumeBars::VolumeBars(QWidget* dialog, const QString& alias, int x, int y, int pas, int hauteur)
    : QObject(dialog), alias_(alias) {
  const char* captions[2] = {"G", "D"};
  const char* barNames[2] = {"volumeG", "VolumeD"};
  const char* labelNames[2] = {"etiq_volumeG", "etiq_volumeD"};
  for (int side = 0; side < 2; ++side) {
    // The right bar stands pas further along: with x 6870 and pas 330, it starts at 7200.
    const int left = x + side * pas;
    auto* caption = new QLabel(QString::fromLatin1(captions[side]), dialog);
    caption->setAlignment(Qt::AlignCenter);
    // 330 wide and shifted 45 to the left, so it centres on the 240-wide bar.
    caption->setGeometry(pixels(left - 45), pixels(y), pixels(330), pixels(240));
    auto* bar = new QScrollBar(Qt::Vertical, dialog);
    bar->setObjectName(QString::fromLatin1(barNames[side]));
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    bar->setValue(100);
    // The loudest end is at the top.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(false);
    bar->setToolTip(side == 0 ? QStringLiteral("Volume gauche") : QStringLiteral("Volume droit"));
    // Starts 255 below y and stops 255 short of the bottom, leaving room for the caption above and
    // the label below.
    bar->setGeometry(pixels(left), pixels(y + 255), pixels(240), pixels(hauteur - 510));
    auto* label = new QLabel(QStringLiteral("100"), dialog);
    label->setObjectName(QString::fromLatin1(labelNames[side]));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(pixels(left - 45), pixels(y + hauteur - 240), pixels(330), pixels(240));
    bars_[side] = bar;
    labels_[side] = label;
    connect(bar, &QScrollBar::valueChanged, this, [this, side](int v) { change(side, v); });
  }
}

void VolumeBars::loadFromRequest(const QString& request) {
  const QString* keys[2] = {&cle::kVolumeG, &cle::kVolumeD};
  // Silences change, so the loaded values neither rewrite the labels nor reach the channel.
  loading_ = true;
  for (int side = 0; side < 2; ++side) {
    const QString& key = *keys[side];
    bars_[side]->setValue(std::clamp(lit_entier_champ(key, request), 0, 100));
    // The label shows the field as written, so "150" puts the bar at 100 but reads "150" until the
    // bar is moved.
    labels_[side]->setText(lit_champ(key, request));
  }
  loading_ = false;
}

int VolumeBars::left() const { return bars_[0]->value(); }
int VolumeBars::right() const { return bars_[1]->value(); }

void VolumeBars::applyToChannel() const {
  canal_volume(alias_, QStringLiteral("left"), left());
  canal_volume(alias_, QStringLiteral("right"), right());
}

void VolumeBars::change(int side, int value) {
  if (loading_) return;
  labels_[side]->setText(texte_nombre(value));
  canal_volume(alias_, side == 0 ? QStringLiteral("left") : QStringLiteral("right"), value);
}
