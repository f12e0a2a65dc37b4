// Keeping a label inside the room it has: a text wider than that (a long
// team name on the smallest screens) is drawn smaller, never past an edge
// or over the next column.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"

/// Scales the label down (never up) so that its width is at most `room`.
inline void fitLabelWidth(kv::Label* label, float room) {
    if (!label || room <= 0) return;
    const float w = label->getContentSize().width * label->getScaleX();
    if (w > room) label->setScale(label->getScaleX() * room / w);
}

/// Shrinks labels that stand side by side on one line of one parent so that
/// none runs into its neighbours (at least `gap` between them) or past
/// `right`. A label may reach over into a neighbour's half of the space
/// between them as far as the neighbour leaves it free, so a short number
/// beside a long text lets the text keep its size.
inline void keepLabelsApart(std::vector<kv::Label*> labels, float gap, float right) {
    std::erase(labels, nullptr);
    std::sort(labels.begin(), labels.end(),
              [](kv::Label* a, kv::Label* b) { return a->getPositionX() < b->getPositionX(); });
    struct Extent {
        float x, left, right;
    };
    std::vector<Extent> e;
    for (kv::Label* l : labels) {
        const float w = l->getContentSize().width * l->getScaleX();
        const float ax = l->getAnchorPoint().x;
        e.push_back({l->getPositionX(), w * ax, w * (1 - ax)});
    }
    for (size_t k = 0; k < labels.size(); ++k) {
        float s = 1;
        if (k > 0 && e[k].left > 0) {
            const float d = e[k].x - e[k - 1].x;
            const float room = d - std::min(e[k - 1].right, d / 2) - gap;
            s = std::min(s, room / e[k].left);
        }
        if (e[k].right > 0) {
            float room = right - e[k].x;
            if (k + 1 < labels.size()) {
                const float d = e[k + 1].x - e[k].x;
                room = std::min(room, d - std::min(e[k + 1].left, d / 2) - gap);
            }
            s = std::min(s, room / e[k].right);
        }
        if (s < 1) labels[k]->setScale(labels[k]->getScaleX() * std::max(s, 0.25f));
    }
}

/// The same for the texts of a header band: its one-line texts (the title
/// among them) are kept apart, and every text inside `right`; the two-line
/// headers share their lines with their neighbours by design and keep
/// their size unless they reach past the end.
inline void keepHeaderLabelsApart(kv::Node* band, float gap, float right) {
    if (!band) return;
    std::vector<kv::Label*> one_line;
    for (kv::Node* n : band->getChildren())
        if (auto* l = dynamic_cast<kv::Label*>(n)) {
            if (l->getString().find('\n') == std::string::npos)
                one_line.push_back(l);
            else
                keepLabelsApart({l}, gap, right);
        }
    keepLabelsApart(one_line, gap, right);
}
