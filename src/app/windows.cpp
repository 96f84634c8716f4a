#include "app/windows.h"

#include "app/startform.h"
#include "banner/bannerdetails.h"
#include "banner/bannerimage.h"
#include "banner/banners.h"
#include "banner/bannertext.h"
#include "banner/shapes.h"
#include "buttons/fancy.h"
#include "buttons/makebuttons.h"
#include "buttons/resizebutton.h"
#include "buttons/showicon.h"
#include "colours/all.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "images/chop.h"
#include "images/clearform.h"
#include "images/clearpopup.h"
#include "images/imageconvert.h"
#include "images/thumbnails.h"
#include "shared/jpegselect.h"
#include "shared/message.h"
#include "text/colouredfont.h"
#include "text/convert.h"
#include "text/special.h"

#include <ranges>
#include <type_traits>

namespace {

// One window: its global pointer gets a new form of the pointer's class, and is freed and cleared.
template <auto &Global>
constexpr StartupWindow Window(const char *name)
{
  using T = std::remove_pointer_t<std::remove_reference_t<decltype(Global)>>;
  return {name, [] { Global = new T; }, [] {
            delete Global;
            Global = nullptr;
          }};
}

// A new window is one line here, at its place in start-up order. The start window comes first:
// its creation sets the shared colours, which windows created after it read while they are made.
constexpr StartupWindow Windows[] = {
    Window<fo1Start>("fo1Start"),
    Window<fo2all>("fo2all"),
    Window<fo3Names>("fo3Names"),
    Window<fo5Netscape>("fo5Netscape"),
    Window<fo6Picker>("fo6Picker"),
    Window<fo7Special>("fo7Special"),
    Window<fo8Icons>("fo8Icons"),
    Window<foBConvertImage>("foBConvertImage"),
    Window<foDMessage>("foDMessage"),
    Window<foEButtons>("foEButtons"),
    Window<foFChop>("foFChop"),
    Window<foGClear>("foGClear"),
    Window<foHMenu>("foHMenu"),
    Window<foJThumbnails>("foJThumbnails"),
    Window<foKColourFont>("foKColourFont"),
    Window<foLBanner>("foLBanner"),
    Window<foMBannerDetails>("foMBannerDetails"),
    Window<foNBannerText>("foNBannerText"),
    Window<foPBannerImage>("foPBannerImage"),
    Window<foQShape>("foQShape"),
    Window<foRJPEG>("foRJPEG"),
    Window<foSFancy>("foSFancy"),
    Window<foTResize>("foTResize"),
    Window<foUConvert>("foUConvert"),
};

} // namespace

std::span<const StartupWindow> StartupWindows() { return Windows; }

void CreateAllForms()
{
  for (const StartupWindow &w : Windows) w.create();
}

void DestroyAllForms()
{
  for (const StartupWindow &w : std::views::reverse(Windows)) w.destroy();
}
