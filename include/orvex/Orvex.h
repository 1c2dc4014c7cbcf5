#pragma once
// Everything a host program needs to put an Orvex chart in its window and fill it:
//
//     #include <orvex/Orvex.h>
//
// The chart control cOrvex (its header says how to open it in a host's layout),
// the curves, data points and axes it holds, its title, legend and curve
// separators, the node-shape polygons, colours and dates, the number patterns of
// the tick labels (Format), and the message sink through which the chart reports
// failures (a modal box unless the host sets its own sink).
//
// The package installs this header and the headers it includes, nothing else.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cGraphObject.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"
#include "chart/text/cStyledText.h"
#include "chart/text/cText.h"

#include "platform/Color.h"
#include "platform/Date.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/Picture.h"
#include "platform/PictureFile.h"
