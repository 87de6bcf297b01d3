#include "utils/MyStats.h"

#include "app/AppSettings.h"
#include "platform/Capabilities.h"
#include "platform/Event.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"

#include <charconv>
#include <string>

namespace {

// The shortest text that reads back as the same number: 45 rather than 45.0, 45.3 rather than
// 45.299999.
std::string numberText(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("NaN");
}

// Rounded to one decimal through its text form, as the figure is shown; locale-independent.
double oneDecimal(double v) {
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    double out = v;
    if (ec == std::errc())
        std::from_chars(buf, end, out);
    return out;
}

} // namespace

MyStats::MyStats() : memorySource(&platform::Capabilities::privateMemory) {
    statsText = std::make_shared<platform::TextField>();
    statsText->setAutoSize("left");
    // The overlay draws through the shared format like every other text; the next text drawn sets its
    // own size and colour again.
    AppSettings::mTextFormat.size = 15;
    AppSettings::mTextFormat.color = 0xCC0000;
    statsText->setDefaultTextFormat(AppSettings::mTextFormat);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &MyStats::init);
}

void MyStats::updateCoordinates(double x, double y) {
    setX(x);
    setY(y);
}

void MyStats::init(platform::Event&) {
    addChild(statsText);
    addEventListener(platform::Event::ENTER_FRAME, this, &MyStats::update);
}

void MyStats::update(platform::Event&) {
    timer = static_cast<std::uint32_t>(platform::getTimer());
    // Signed: in the first second timer - 1000 is negative, and unsigned it would wrap and refresh at once.
    if (static_cast<std::int64_t>(timer) - 1000 > static_cast<std::int64_t>(timerPrev)) {
        timerPrev = timer;
        const double megabytes = static_cast<double>(memorySource ? memorySource() : 0) * 0.000000954;
        // One decimal, read back as a number, so 45.0 shows as 45.
        mem = oneDecimal(megabytes);
        if (mem > memMax)
            memMax = mem;
        statsText->setText(std::to_string(fps) + " " + numberText(mem) + "/" + numberText(memMax));
        fps = 0;
    }
    ++fps;
}
