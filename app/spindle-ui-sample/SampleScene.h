#pragma once

/// Registers the sample's scene "UISample": a page manager with the song list page and a message box.
/// With `openMessage` the quit question is open from the start (for screenshots).
void RegisterSampleScene(bool openMessage);
