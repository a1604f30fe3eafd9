/*
 * Draws the level records as one SVG picture: panels for seconds, coins, gauges and ads stacked
 * over a shared level axis, with a legend at the right. Svg first finds the largest value of a
 * panel, rounds it up for the axis, draws the frame and then places the marks by that same scale.
 * Canvas gathers the elements as text in drawing order, so what is added later lies on top. SVG's
 * y grows downwards, and so values are measured up from a panel's bottom edge.
 */
#include "app/autoplay/LadderChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace Velmora::App {

namespace {

constexpr double kWidth = 1400.0;
constexpr double kLeft = 90.0;
constexpr double kRight = 170.0;  // room for the legend
// The width left for the panels: 1400 - 90 - 170 = 1140.
constexpr double kPlot = kWidth - kLeft - kRight;

struct Panel {
  double top;
  double height;
};

// Makes text fit for XML, where a bare & or < would spoil the whole file. Each character of the
// input is looked at once, so the & of an added entity is not escaped again.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

// A round top for an axis: 1, 2 or 5 times a power of ten at or above `value`.
double NiceCeiling(double value) {
  // Zero has no logarithm, and a top of 1 lets callers divide by the result even when there is
  // nothing to show.
  if (value <= 0.0) return 1.0;
  // The power of ten at or below the value: 37 gives 10 and a top of 50, 120 gives 100 and a top
  // of 200.
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (const double step : {1.0, 2.0, 5.0, 10.0})
    if (step * power >= value) return step * power;
  // A fallback in case rounding in the logarithm leaves each step just short of the value.
  return 10.0 * power;
}

class Canvas {
 public:
  void Add(const std::string& element) { m_body += element + "\n"; }
  void Text(double x, double y, const std::string& text, const char* anchor = "start", int size = 12,
            const char* fill = "#333") {
    Add(fmt::format(R"(<text x="{:.1f}" y="{:.1f}" font-size="{}" text-anchor="{}" fill="{}">{}</text>)", x, y, size,
                    anchor, fill, Escaped(text)));
  }
  void Line(double x1, double y1, double x2, double y2, const char* stroke, double width = 1.0) {
    Add(fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="{}"/>)", x1, y1,
                    x2, y2, stroke, width));
  }
  void Rect(double x, double y, double w, double h, const std::string& fill, const std::string& title = "") {
    // A title becomes a child element of the rectangle, which browsers show as a tooltip.
    if (title.empty())
      Add(fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)", x, y, w, h, fill));
    else
      Add(fmt::format(
          R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"><title>{}</title></rect>)", x, y, w,
          h, fill, Escaped(title)));
  }
  void Polyline(const std::vector<std::pair<double, double>>& points, const char* stroke, double width = 2.0,
                bool stepped = false) {
    if (points.empty()) return;
    std::string path;
    for (size_t i = 0; i < points.size(); ++i) {
      // A stepped line first runs level to the new x at the old height and then jumps: from 10,5
      // to 20,8 it passes through 20,5.
      if (stepped && i > 0) path += fmt::format("{:.1f},{:.1f} ", points[i].first, points[i - 1].second);
      path += fmt::format("{:.1f},{:.1f} ", points[i].first, points[i].second);
    }
    Add(fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}"/>)", path, stroke, width));
  }
  // Wraps the body in the svg element, with the background first so that it lies under the rest.
  // The height is passed in at the end because the legend may need more than the panels do.
  std::string Done(double height) const {
    return fmt::format(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" viewBox="0 0 {:.0f} {:.0f}" font-family="sans-serif">)",
               kWidth, height, kWidth, height) +
           "\n" + fmt::format(R"(<rect width="{:.0f}" height="{:.0f}" fill="#fffaf7"/>)", kWidth, height) + "\n" +
           m_body + "</svg>\n";
  }

 private:
  std::string m_body;
};

}  // namespace

// Gives a scene the same colour in the bars and in the legend, from the fixed list or else from
// its name.
std::string LadderChart::ColourOf(const std::string& scene) {
  static const std::vector<std::pair<std::string, std::string>> known = {
      {"Pin", "#e4572e"},          {"Find", "#17bebb"},       {"Shopping", "#ffc914"},    {"PickFlower", "#76b041"},
      {"Chat", "#2e86ab"},         {"Talk", "#a23b72"},       {"ExitParking", "#6c757d"}, {"Vendor", "#f18f01"},
      {"MealsPayment", "#c73e1d"}, {"UnLock", "#3b1f2b"},     {"Kiss", "#ff5d8f"},        {"PourDrinks", "#8e7dbe"},
      {"Taxi", "#f4d35e"},         {"TaxiToPark", "#0d3b66"}, {"Can", "#4f772d"},         {"Bee", "#bc6c25"},
  };
  for (const auto& [name, colour] : known)
    if (name == scene) return colour;
  // Any other scene gets a colour of its own from its name.
  const std::size_t hash = std::hash<std::string>{}(scene);
  // The hash picks a hue from 0 to 359. The standard does not fix std::hash, so such a colour may
  // differ under another library.
  return fmt::format("hsl({},55%,50%)", hash % 360);
}

std::string LadderChart::Svg() const {
  Canvas canvas;
  // Counting at least one level keeps the slot width from a division by zero when nothing was
  // played.
  const auto count = static_cast<double>(std::max<std::size_t>(m_levels.size(), 1));
  const double slot = kPlot / count;
  // The middle of a level's slot: with ten levels a slot is 114 wide and the first middle is at 90
  // + 57 = 147.
  auto xOf = [&](std::size_t i) { return kLeft + (static_cast<double>(i) + 0.5) * slot; };

  // The tops are set by hand so that 40 units lie between panels: this one ends at 290 and the
  // next starts at 330. A change of height means moving the panels below it.
  const Panel seconds{60.0, 230.0};
  const Panel coins{330.0, 150.0};
  const Panel gauges{520.0, 150.0};
  const Panel ads{710.0, 70.0};
  const double height = ads.top + ads.height + 60.0;

  canvas.Text(kLeft, 30.0,
              fmt::format("The ladder played by the autoplay: {} levels, {:.1f} min inside the levels", m_levels.size(),
                          [&] {
                            double total = 0.0;
                            for (const auto& r : m_levels) total += r.secondsToClear;
                            return total / 60.0;
                          }()),
              "start", 18, "#222");

  // Draws a panel's background, axes, title and scale. It must come before the panel's marks, or
  // its white rectangle would cover them.
  auto frame = [&](const Panel& panel, const std::string& title, double top, const std::string& unit) {
    canvas.Rect(kLeft, panel.top, kPlot, panel.height, "#ffffff");
    canvas.Line(kLeft, panel.top + panel.height, kLeft + kPlot, panel.top + panel.height, "#999");
    canvas.Line(kLeft, panel.top, kLeft, panel.top + panel.height, "#999");
    canvas.Text(kLeft + 6.0, panel.top + 14.0, title, "start", 13, "#222");
    for (int step = 0; step <= 4; ++step) {
      // Step 0 is the bottom edge and step 4 the top; a top of 50 is labelled 0, 12.5, 25, 37.5
      // and 50.
      const double y = panel.top + panel.height - panel.height * step / 4.0;
      canvas.Line(kLeft - 4.0, y, kLeft + kPlot, y, step == 0 ? "#999" : "#eee");
      canvas.Text(kLeft - 8.0, y + 4.0, fmt::format("{:g}{}", top * step / 4.0, unit), "end", 11);
    }
  };

  // Seconds to clear, a bar a level in its mini-game's colour.
  double longest = 0.0;
  for (const auto& r : m_levels) longest = std::max(longest, static_cast<double>(r.secondsToClear));
  const double secondsTop = NiceCeiling(longest);
  frame(seconds, "seconds to clear", secondsTop, " s");
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    const auto& r = m_levels[i];
    // With a longest time of 37 s the axis ends at 50, and that bar is 230 * 37 / 50 = 170.2 high.
    const double h = seconds.height * r.secondsToClear / secondsTop;
    // The bar fills 0.8 of its slot around the middle. A level that was not cleared is black,
    // whatever its scene.
    canvas.Rect(xOf(i) - slot * 0.4, seconds.top + seconds.height - h, slot * 0.8, h,
                r.cleared ? ColourOf(r.scene) : "#000000",
                fmt::format("level {}: {} {}, {:.1f} s", r.level, r.scene, r.stage, r.secondsToClear));
  }

  // Coins held after each level, with the gifts received marked.
  int most = 0;
  for (const auto& r : m_levels) most = std::max(most, r.coins);
  const double coinsTop = NiceCeiling(most);
  frame(coins, "coins held (diamonds: a gift received)", coinsTop, "");
  std::vector<std::pair<double, double>> coinLine;
  for (std::size_t i = 0; i < m_levels.size(); ++i)
    coinLine.emplace_back(xOf(i), coins.top + coins.height - coins.height * m_levels[i].coins / coinsTop);
  canvas.Polyline(coinLine, "#d4a017", 2.5);
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    // gifts is a running total, so a diamond is drawn where it rose above the level before; the
    // first level is compared with 0.
    const int before = i == 0 ? 0 : m_levels[i - 1].gifts;
    if (m_levels[i].gifts <= before) continue;
    const double x = xOf(i);
    const double y = coins.top + coins.height - 10.0;
    canvas.Add(
        fmt::format(R"(<polygon points="{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}" fill="#ff5d8f"/>)", x,
                    y - 7, x + 6, y, x, y + 7, x - 6, y));
  }

  // Gauges from 0 to 1, and the relation level as steps on the same scale (level / the highest).
  frame(gauges, "relation gauge (pink), gift gauge (orange), relation level (violet steps, right axis)", 1.0, "");
  // Starting from 1 keeps the divisions by topRelation from a zero divisor when no relation level
  // was reached.
  int topRelation = 1;
  for (const auto& r : m_levels) topRelation = std::max(topRelation, r.relation);
  std::vector<std::pair<double, double>> relationGauge, giftGauge, relationLevel;
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    const auto& r = m_levels[i];
    // One minus the gauge turns the value over, so a full gauge lies on the panel's top edge.
    relationGauge.emplace_back(xOf(i), gauges.top + gauges.height * (1.0 - r.relationGauge));
    giftGauge.emplace_back(xOf(i), gauges.top + gauges.height * (1.0 - r.giftGauge));
    relationLevel.emplace_back(xOf(i),
                               gauges.top + gauges.height * (1.0 - static_cast<double>(r.relation) / topRelation));
  }
  // The wide steps are drawn first so that the thin gauge lines stay visible over them.
  canvas.Polyline(relationLevel, "#6a4c93", 3.0, true);
  canvas.Polyline(relationGauge, "#ff5d8f", 1.5);
  canvas.Polyline(giftGauge, "#f18f01", 1.5);
  // A highest level of 10 is labelled at every second step. For 3 the quarter rounds down to 0,
  // and the max keeps the loop moving.
  for (int step = 0; step <= topRelation; step += std::max(1, topRelation / 4)) {
    const double y = gauges.top + gauges.height * (1.0 - static_cast<double>(step) / topRelation);
    canvas.Text(kLeft + kPlot + 6.0, y + 4.0, std::to_string(step), "start", 11, "#6a4c93");
  }

  // Ads asked for during each level and its screens.
  int mostAds = 1;
  for (const auto& r : m_levels) mostAds = std::max(mostAds, r.adsAsked);
  const double adsTop = NiceCeiling(mostAds);
  frame(ads, "ads asked for", adsTop, "");
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    const double h = ads.height * m_levels[i].adsAsked / adsTop;
    canvas.Rect(xOf(i) - slot * 0.35, ads.top + ads.height - h, slot * 0.7, h, "#2e86ab");
  }

  // The level axis under the last panel, a number every fifth level.
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    const int level = m_levels[i].level;
    // The first level played is labelled too, so a run from level 3 shows 3, 5, 10 and so on.
    if (level % 5 != 0 && i != 0) continue;
    canvas.Line(xOf(i), ads.top + ads.height, xOf(i), ads.top + ads.height + 5.0, "#999");
    canvas.Text(xOf(i), ads.top + ads.height + 18.0, std::to_string(level), "middle", 11);
  }
  canvas.Text(kLeft + kPlot / 2.0, ads.top + ads.height + 40.0, "level", "middle", 13);

  // The legend: the mini-games in the order they first come.
  std::vector<std::string> scenes;
  // The plain search keeps the order of first appearance, which a set would lose by sorting.
  for (const auto& r : m_levels)
    if (std::find(scenes.begin(), scenes.end(), r.scene) == scenes.end()) scenes.push_back(r.scene);
  double y = seconds.top + 8.0;
  for (const auto& scene : scenes) {
    canvas.Rect(kLeft + kPlot + 30.0, y, 14.0, 14.0, ColourOf(scene));
    canvas.Text(kLeft + kPlot + 50.0, y + 12.0, scene);
    y += 20.0;
  }
  // The panels need 840; a legend long enough to run past that makes the picture taller instead of
  // being cut off.
  return canvas.Done(std::max(height, y + 20.0));
}

}  // namespace Velmora::App
