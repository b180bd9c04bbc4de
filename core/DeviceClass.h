// The device class, decided from the display's width W and height H, tested in this order:
// tablet when W / H > 2/3, tall when H / W >= 1.78, standard otherwise. Fractions, not
// integer division: 640 x 960 is not a tablet, 360 x 640 (H / W = 1.7778) is not tall.
#pragma once

namespace poppet {

enum class DeviceClass { Tablet, Tall, Standard };

constexpr DeviceClass deviceClassOf(double width, double height)
{
    if (width / height > 2.0 / 3.0) return DeviceClass::Tablet;
    if (height / width >= 1.78) return DeviceClass::Tall;
    return DeviceClass::Standard;
}

// The debug line written on the third frame of mainScene.
constexpr const char* debugLineOf(DeviceClass c)
{
    switch (c) {
    case DeviceClass::Tablet: return "ipad";
    case DeviceClass::Tall: return "iphonex";
    case DeviceClass::Standard: return "other";
    }
    return "other";
}

}  // namespace poppet
