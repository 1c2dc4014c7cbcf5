// Anchors the chart library so that it links while its folders fill up.
namespace orvex_chart_detail {
int LibraryAnchor() { return 0; }
}  // namespace orvex_chart_detail
