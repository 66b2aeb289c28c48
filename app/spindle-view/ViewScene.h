#pragma once

/// Builds the viewer's scene in the active scene: a camera above a snowy road, runners coming down it,
/// trees at the edges, a ball with a trail, a snow burst now and then, and a small overlay with text.
void BuildViewScene();
