// The base of the career's two plain lists, all its seasons and all its
// teams: the career banner across the top, a row of column titles under it,
// the list between them and the tab bar, and a hint on the tab bar saying
// what a tap on a row opens.
#pragma once

#include <string>

#include "ui/kvo_scroll_layer.h"

class CareerListScene : public KvoScrollLayer {
  public:
    /// The career read, then the banner, the Career (back) and help buttons,
    /// the hint and the list, back where it was left.
    bool init() override;
    float getTopMargin() override;
    void addScoreboard() override {}
    void setIncludeOptions() override;
    /// The career banner across the top.
    virtual void addBanner();
    /// Fills the list (and its column titles, when they change with it).
    virtual void addContent() = 0;
    /// The hint on the tab bar: what a tap on a row opens.
    virtual void addTabMessage();

    float headerHeight = 0;  ///< the column titles' row

  protected:
    /// `banner_points` the banner's height and `hint_points` the hint's
    /// height above the bottom, both in base points.
    CareerListScene(float banner_points, std::string hint, float hint_points);

  private:
    float bannerPoints_;
    std::string hint_;
    float hintPoints_;
};
