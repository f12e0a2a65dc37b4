// Keeping a label inside the room it has: a text wider than that (a long
// team name on the smallest screens) is drawn smaller, never past an edge
// or over the next column, and never smaller than a person can read: at
// the smallest readable size a text that still does not fit is shortened.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"
#include "ui/device.h"

/// The smallest height a line of text is drawn at (9 pixels on the 480 x
/// 320 class, scaled with the class like every layout size).
inline float minimumLineHeight() {
    return scaled(9);
}

/// How tall a line of the label is drawn on the screen (world units).
inline float drawnLineHeight(const kv::Label* label) {
    if (!label || !label->font()) return 0;
    float scale = label->getScaleY();
    for (const kv::Node* p = label->getParent(); p; p = p->getParent()) scale *= p->getScaleY();
    return float(label->font()->lineHeight()) * scale;
}

/// The smallest own scale at which the label's lines are still readable.
inline float minimumLabelScale(const kv::Label* label) {
    const float at_one = label ? drawnLineHeight(label) / std::max(label->getScaleY(), 1e-6f) : 0;
    return at_one > 0 ? minimumLineHeight() / at_one : 0;
}

/// Cuts each line of the label's text until the label is at most `room`
/// wide at its present scale; a cut line ends in ".". Nothing changes for
/// a text that fits.
inline void shortenLabelToWidth(kv::Label* label, float room) {
    if (!label || room <= 0) return;
    auto wide = [&] { return label->getContentSize().width * label->getScaleX() > room + 0.01f; };
    if (!wide()) return;
    std::vector<std::string> lines;
    const std::string text = label->getString();
    const std::string whole = label->shortenedFrom().empty() ? text : label->shortenedFrom();
    for (size_t b = 0;;) {
        const size_t e = text.find('\n', b);
        lines.push_back(text.substr(b, e == std::string::npos ? e : e - b));
        if (e == std::string::npos) break;
        b = e + 1;
    }
    auto join = [&] {
        std::string out;
        for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
        return out;
    };
    // The longest line loses a letter at a time (its last before the ".").
    while (wide()) {
        size_t longest = 0;
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i].size() > lines[longest].size()) longest = i;
        std::string& l = lines[longest];
        if (l.size() <= 2) break;
        const bool cut = l.back() == '.' && l.size() > 1;
        l.erase(l.size() - (cut ? 2 : 1));
        while (!l.empty() && l.back() == ' ') l.pop_back();
        l += ".";
        label->setString(join());
    }
    label->setShortenedFrom(whole);
}

/// Draws the label at `scale` of its present size, but never below the
/// readable size; what is then still wider than `room` is shortened.
inline void shrinkLabel(kv::Label* label, float scale, float room) {
    if (!label) return;
    const float want = label->getScaleX() * scale;
    const float least = minimumLabelScale(label);
    if (want >= least) {
        label->setScale(want);
        return;
    }
    label->setScale(least);
    shortenLabelToWidth(label, room);
}

/// Scales the label down (never up) so that its width is at most `room`,
/// not below the readable size, shortening what still does not fit.
inline void fitLabelWidth(kv::Label* label, float room) {
    if (!label || room <= 0) return;
    const float w = label->getContentSize().width * label->getScaleX();
    if (w > room) shrinkLabel(label, room / w, room);
}

/// The least share of its size a text is drawn at on one line to fit its
/// room before it is rather wrapped: smaller than that it reads as a text
/// apart from the ones beside it.
inline constexpr float kLeastFittedScale = 0.9f;

/// Fits the label into `room` wide and `height` high from its present
/// scale: a text a little too wide is drawn a little smaller; one that would
/// have to shrink more goes onto two lines broken at a blank, as large as
/// they fit (never larger than before), unless one line stays larger. What
/// then is below the readable size is shortened on one line, as
/// `fitLabelWidth` does.
inline void fitLabelInBox(kv::Label* label, float room, float height) {
    if (!label || !label->font() || room <= 0) return;
    label->setMaxLineWidth(0);
    const float s0 = label->getScaleX();
    const kv::Size one = label->getContentSize();
    if (one.width * s0 <= room) return;
    const float one_scale = room / (one.width * s0);
    if (one_scale >= kLeastFittedScale || label->getString().find(' ') == std::string::npos) {
        fitLabelWidth(label, room);
        return;
    }
    // The narrowest wrapping into two lines, never inside a word.
    float lo = 0, hi = one.width, word = 0;
    for (const char c : label->getString()) {
        const kv::BitmapFont::Glyph* g = c == ' ' ? nullptr : label->font()->glyph(uint8_t(c));
        word = g ? word + float(g->xadvance) : 0;
        lo = std::max(lo, word);
    }
    for (int i = 0; i < 24; ++i) {
        const float mid = (lo + hi) / 2;
        label->setMaxLineWidth(mid);
        (label->getStringNumLines() <= 2 ? hi : lo) = mid;
    }
    label->setMaxLineWidth(hi);
    const kv::Size two = label->getContentSize();
    const float two_scale =
        std::min({1.0f, room / (two.width * s0), height / std::max(two.height * s0, 1.0f)});
    if (label->getStringNumLines() == 2 && two_scale > one_scale &&
        s0 * two_scale >= minimumLabelScale(label)) {
        label->setScale(s0 * two_scale);
        return;
    }
    label->setMaxLineWidth(0);
    fitLabelWidth(label, room);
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
        if (s < 1) {
            const float w = labels[k]->getContentSize().width * labels[k]->getScaleX();
            shrinkLabel(labels[k], std::max(s, 0.0f), w * std::max(s, 0.0f));
        }
    }
}

/// Moves the band's rightmost text in as far as keeps it inside `right`,
/// so that a column's title stands near its column at its size rather than
/// drawn smaller.
inline void keepLastLabelInside(kv::Node* band, float right) {
    if (!band) return;
    kv::Label* last = nullptr;
    for (kv::Node* n : band->getChildren())
        if (auto* l = dynamic_cast<kv::Label*>(n);
            l && (!last || l->getPositionX() > last->getPositionX()))
            last = l;
    if (!last) return;
    const float w = last->getContentSize().width * last->getScaleX();
    const float over = last->getPositionX() + w * (1 - last->getAnchorPoint().x) - right;
    if (over > 0) last->setPositionX(last->getPositionX() - over);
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
