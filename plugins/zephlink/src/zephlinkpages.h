#pragma once

class VelkorView;
class ZephlinkApp;
class ZephlinkOverview;

// The adapter's start page. Its file is the one of the plugin that knows
// the pages; the device class has its page host make them.
namespace ZephlinkPages {

// The start page as made: the page and its overview form.
struct StartPage
{
    VelkorView *view;
    ZephlinkOverview *overview;
};
// The overview with its update button; in recovery it shows the device's
// name.
StartPage startPage(ZephlinkApp *device, bool recovery);

} // namespace ZephlinkPages
