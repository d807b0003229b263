#pragma once

// Qt's own dialogs in German for the length of one print: the first guard of a
// nesting installs Qt's German translation, the last one removes it again. A
// program that has installed it for good keeps it.
class DeutscheDruckdialoge {
public:
    DeutscheDruckdialoge();
    ~DeutscheDruckdialoge();
    DeutscheDruckdialoge(const DeutscheDruckdialoge&) = delete;
    DeutscheDruckdialoge& operator=(const DeutscheDruckdialoge&) = delete;
};
