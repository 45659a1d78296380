/*
 * Parses an SVG text once, then writes it out as it looks at any chosen moment. The constructor
 * scans the tags, collects the animations and records which parts of the text to rewrite or leave
 * out. At copies the text around those parts and asks ValueAt for the numbers of the moment; Png
 * and Gif rasterise what At returns. Animations and spans point into the text by index, so a
 * Drawing can be moved, but _svg must not change after the constructor.
 */
#include "sandbox/drawing.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/error.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "device/files.h"
#include "engine/assets/assets.h"
#include "engine/render/animated_image.h"
#include "engine/render/image.h"
#include "engine/ui/sprite.h"

namespace sandbox {
namespace {

/// Where the value of an attribute of a start tag lies, between its quotes.
std::optional<std::pair<size_t, size_t>> ValueSpan(std::string_view tag, std::string_view name) {
    // A hit counts only as a whole name, with white space before it and the equals sign right
    // after: a search for x passes over cx and xlink. With x found at 3, the quote is at 3 + 1 + 1
    // = 5 and the value starts at 6.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const size_t quote = at + name.size() + 1;
        const bool isWhole = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) &&
                             tag.substr(at + name.size()).starts_with('=') && quote < tag.size();
        if (!isWhole || (tag[quote] != '"' && tag[quote] != '\'')) continue;
        const size_t end = tag.find(tag[quote], quote + 1);
        if (end == std::string_view::npos) throw base::FormatError("The attribute {} of {} is not closed", name, tag);
        return std::pair(quote + 1, end);
    }
    return std::nullopt;
}

std::optional<std::string> AttributeOf(std::string_view tag, std::string_view name) {
    const auto span = ValueSpan(tag, name);
    if (!span) return std::nullopt;
    return std::string(tag.substr(span->first, span->second - span->first));
}

/// Gives the attribute this value, adding it to the tag if it has none.
std::string WithAttribute(std::string tag, std::string_view name, std::string_view value) {
    if (const auto span = ValueSpan(tag, name)) return tag.replace(span->first, span->second - span->first, value);
    // A new attribute goes in before the closing characters, two for an empty element and one
    // otherwise.
    const size_t end = tag.ends_with("/>") ? tag.size() - 2 : tag.size() - 1;
    return tag.insert(end, fmt::format(" {}=\"{}\"", name, value));
}

std::vector<float> Numbers(std::string_view text, std::string_view tag) {
    std::vector<float> numbers;
    for (const std::string& part : base::Split(base::Replace(text, ",", " "), ' ', base::EmptyParts::Drop)) {
        const auto number = base::TryParse<float>(part);
        if (!number) throw base::FormatError("Expected numbers in {}, but found \"{}\"", tag, part);
        numbers.push_back(*number);
    }
    return numbers;
}

/// Seconds, from "2s", "1.5s" or "500ms".
float Seconds(std::string_view text, std::string_view tag) {
    const std::string_view trimmed = base::Trim(text);
    // Tested before the plain s, since both units end in it: 500ms gives 500 / 1000 = 0.5. A bare
    // number counts as seconds.
    const bool isMilliseconds = trimmed.ends_with("ms");
    const std::string_view number = trimmed.substr(0, trimmed.size() - (isMilliseconds ? 2 : trimmed.ends_with('s')));
    const auto value = base::TryParse<float>(number);
    if (!value) throw base::FormatError("Expected a time such as 2s or 500ms in {}", tag);
    return isMilliseconds ? *value / 1000 : *value;
}

}  // namespace

Drawing::Drawing(std::string svg) : _svg(std::move(svg)) {
    std::vector<size_t> open;  // Where the elements that are not yet closed start.
    for (size_t at = _svg.find('<'); at != std::string::npos; at = _svg.find('<', at)) {
        if (_svg.compare(at, 4, "<!--") == 0) {
            at = _svg.find("-->", at);
            if (at == std::string::npos) throw base::FormatError("A comment of the drawing is not closed");
            continue;
        }
        const size_t end = _svg.find('>', at);
        if (end == std::string::npos) throw base::FormatError("A tag of the drawing is not closed");
        const std::string_view tag = std::string_view(_svg).substr(at, end + 1 - at);
        const size_t from = at;
        at = end + 1;
        if (tag.starts_with("</")) {
            if (!open.empty()) open.pop_back();
            continue;
        }
        if (tag.starts_with("<?") || tag.starts_with("<!")) continue;
        const bool isEmpty = tag.ends_with("/>");
        const std::string_view name = tag.substr(1, tag.find_first_of(" \t\r\n/>", 1) - 1);
        if (name != "animate" && name != "animateTransform") {
            if (!isEmpty) open.push_back(from);
            continue;
        }
        if (!isEmpty || open.empty()) throw base::FormatError("Expected {} as an empty element inside another", tag);

        Animation animation;
        animation.holder = open.back();
        animation.attribute = AttributeOf(tag, "attributeName").value_or("");
        if (name == "animateTransform") {
            animation.transform = AttributeOf(tag, "type").value_or("translate");
            if (animation.attribute.empty()) animation.attribute = "transform";
        }
        if (animation.attribute.empty()) throw base::FormatError("Expected an attributeName in {}", tag);
        for (const std::string& value : base::Split(AttributeOf(tag, "values").value_or(""), ';')) {
            animation.values.push_back(Numbers(value, tag));
            if (animation.values.back().size() != animation.values.front().size() || animation.values.back().empty()) {
                throw base::FormatError("Expected the same count of numbers in each of the values of {}", tag);
            }
        }
        if (const auto keyTimes = AttributeOf(tag, "keyTimes")) {
            for (const std::string& key : base::Split(*keyTimes, ';'))
                animation.keyTimes.push_back(Numbers(key, tag).at(0));
        } else {
            // Evenly spread: three values get 0, 0.5 and 1. The lower bound of 1 keeps a single
            // value from dividing by zero; its key is 0.
            for (size_t i = 0; i < animation.values.size(); ++i) {
                animation.keyTimes.push_back(static_cast<float>(i) /
                                             static_cast<float>(std::max<size_t>(animation.values.size() - 1, 1)));
            }
        }
        // ValueAt relies on this: with sorted keys from 0 to 1, each phase of a loop has a key on
        // either side.
        if (animation.keyTimes.size() != animation.values.size() || animation.keyTimes.front() != 0 ||
            (animation.values.size() > 1 && animation.keyTimes.back() != 1) ||
            !std::ranges::is_sorted(animation.keyTimes)) {
            throw base::FormatError("Expected keyTimes from 0 to 1, one for each value, in {}", tag);
        }
        animation.duration = Seconds(AttributeOf(tag, "dur").value_or(""), tag);
        // Written as a negation so that NaN is refused too; ValueAt divides by the duration.
        if (!(animation.duration > 0)) throw base::FormatError("Expected a duration above zero in {}", tag);
        animation.begin = Seconds(AttributeOf(tag, "begin").value_or("0s"), tag);
        _duration = std::max(_duration, animation.duration);

        // A tag that holds several animations is listed once, or At would copy it more than once.
        if (std::ranges::none_of(_spans, [&](const Span& span) { return span.from == animation.holder; })) {
            _spans.push_back({animation.holder, _svg.find('>', animation.holder) + 1, false});
        }
        _spans.push_back({from, at, true});
        _animations.push_back(std::move(animation));
    }
    // An outer tag is listed after an inner one when its own animation follows that child: starts
    // of 50, 60, 10 and 90 become 10, 50, 60 and 90. At needs this order, as it goes through the
    // text only forwards.
    std::ranges::sort(_spans, {}, &Span::from);
}

// A missing or unreadable file gives nothing, while a file with a bad animation throws from the
// constructor.
std::optional<Drawing> Drawing::Find(std::string_view path) {
    const auto file = engine::Assets::FindFile(path);
    auto text = file ? device::Files::Read(*file) : std::nullopt;
    if (!text) return std::nullopt;
    return Drawing(std::move(*text));
}

std::string Drawing::Animation::ValueAt(float seconds) const {
    // Wraps the time into the loop; the second fmod is for times before begin. At 0 seconds, with
    // begin 0.5 and duration 2, -0.5 becomes 1.5 and the phase 0.75.
    const float phase = std::fmod(std::fmod(seconds - begin, duration) + duration, duration) / duration;
    // Becomes the key that ends the interval around the phase. With keys 0, 0.5, 1 and phase 0.75
    // it stops at 2, and part is 0.25 / 0.5 = 0.5, so the values 0, 10, 0 give 5.
    size_t next = 1;
    while (next < keyTimes.size() - 1 && keyTimes[next] < phase) ++next;
    std::vector<float> numbers = values.front();
    if (values.size() > 1) {
        const float span = keyTimes[next] - keyTimes[next - 1];
        // Keys 0, 0, 1 at phase 0 give a span of zero; the later value is then taken outright
        // instead of dividing by zero.
        const float part = span > 0 ? std::clamp((phase - keyTimes[next - 1]) / span, 0.0f, 1.0f) : 1;
        for (size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = std::lerp(values[next - 1][i], values[next][i], part);
        }
    }
    std::string text;
    for (const float number : numbers) text += (text.empty() ? "" : " ") + fmt::format("{:.4g}", number);
    return transform.empty() ? text : fmt::format("{}({})", transform, text);
}

std::string Drawing::At(float seconds) const {
    std::string out;
    size_t copied = 0;
    for (const Span& span : _spans) {
        out.append(_svg, copied, span.from - copied);
        copied = span.to;
        if (span.isAnimation) continue;
        std::string tag = _svg.substr(span.from, span.to - span.from);
        for (const Animation& animation : _animations) {
            if (animation.holder != span.from) continue;
            std::string value = animation.ValueAt(seconds);
            // The transform is read from the tag as rewritten so far, so several animated
            // transforms line up in the order of the text. A plain attribute is replaced instead,
            // and the last animation of it wins.
            if (!animation.transform.empty()) {
                const std::string own = AttributeOf(tag, animation.attribute).value_or("");
                if (!own.empty()) value = own + " " + value;
            }
            tag = WithAttribute(std::move(tag), animation.attribute, value);
        }
        out += tag;
    }
    return out.append(_svg, copied);
}

std::string Drawing::Png(int width) const { return engine::Sprite::FromSvg(At(0))->Rasterise(width).EncodePng(); }

std::string Drawing::Gif(int width, int frames) const {
    const int count = _duration > 0 ? std::max(frames, 1) : 1;
    // Divided by the count and not by one less, since the end of a loop looks like its start: 2
    // seconds in 20 frames give moments from 0 to 1.9, each shown for 100 ms.
    const float step = _duration / static_cast<float>(count);
    engine::AnimatedImage animation;
    animation.frames.reserve(count);
    for (int frame = 0; frame < count; ++frame) {
        animation.frames.push_back({engine::Sprite::FromSvg(At(step * static_cast<float>(frame)))->Rasterise(width),
                                    static_cast<int>(std::lround(step * 1000))});
    }
    return animation.EncodeGif();
}

}  // namespace sandbox
