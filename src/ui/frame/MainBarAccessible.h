#pragma once

#include "ui/frame/MainBar.h"

// Screen readers see the main bar as a tool bar whose children are its five
// buttons (with a press action) and the information box with its lines.
void InstallMainBarAccessible();
void NotifyMainBarLinesChanged(CMainBar& bar);
void NotifyMainBarButtonChanged(CMainBar& bar, MainBarButton button);
