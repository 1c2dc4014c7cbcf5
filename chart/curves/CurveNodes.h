#pragma once
// The collection of a curve's points (cCurve::Node), from index 1; element 0
// holds the template node or nil. What a reference into it, its vector, its
// own calls and a point held by more than one curve mean for what the curve
// works out, what they cost, and how long they live.
//
// A reference to an element (Ref<cNode>& r = Node(i)) refers to a slot of
// the collection, as a reference into a std::vector does. Whatever is
// written through it while it is valid (a field of the point, another
// point, nil) is seen by every result the curve next works out, however
// many of its operations came between, an append among them. Putting
// another point (or nil) into an element marks the sums stale, as writing
// a point's X or Y does: the curve finds it when a result is next read
// or written, or (past the references it watches, below) when it next
// works anything out, and sets SumsCached to False then. What the
// reference refers to afterwards:
// - reading or working out results (CalculateAllStats, SyncWithAxis, a
//   layout, drawing), writing points' fields and taking other elements
//   (Node(j)) leave it referring to element i;
// - Swap and Sort leave it referring to element i, which may now hold
//   another point;
// - DeleteNode(1) leaves a reference to element i >= 2 referring to the
//   same point, now element i - 1 (the first point goes without moving
//   the others), and invalidates references to elements 0 and 1;
//   DeleteNode(k) of any other point invalidates every reference (and so
//   does DeleteNode(1) once the collection's vector was taken, below);
// - appends (AddNode, the chart's AddNode, AddCopyOfLast), ClearAllNodes
//   and changes of the collection made directly (Node.Append,
//   Node.Insert, Node.Remove, Node.Redim, its iterators) invalidate every
//   reference, as push_back may on a std::vector: the storage may move.
//   So do Node.Reserve and reading Node.Vector() through a const
//   reference: it may move the elements to the vector's start.
// An invalidated reference refers to another element, to no element, or
// to storage given back; writing through it is a fault of the host.
//
// The reference lives no longer than the collection, which is the
// curve's: once the chart is deleted (by a sink of the host's, say) or
// the curve is dropped, it refers to storage given back, and only a
// handle the host copied from it (Ref<cNode> kept = curve->Node(i)) still
// holds the point. Taking the reference runs no sink inside the
// collection's call (the texts of the work it runs wait for the event
// loop), so a handle copied from it in the same statement is always of a
// live element; where no loop will take them (platform/Messages.h, rule 2:
// no application object, before its loop first turns or after it has
// returned) a sink runs as that call ends, with the reference formed, and
// must not delete the curve there.
//
// The vector itself. Node.Vector() (not const) hands out the vector that
// holds the elements: a reference to it stays valid for the collection's
// life, whatever the curve does (appends, removals, clearing), and
// element i stays at index i from then on (a removal of the first point
// moves the others, as the vector's erase does). Whatever is written
// through it, elements replaced, exchanged, made nil or appended, is seen
// as through a reference above.
//
// A change made through the collection's own calls (Node.Append,
// Node.Insert, Node.Remove, Node.Redim, an assignment) is seen as it
// happens: the sums are stale from then on (a host's SumsCached = True
// written after it stands), and everything kept from the points starts
// again.
//
// What a kept reference costs. The curve watches the elements of the
// first 8 references it hands out (one per element): holding them costs
// a look at those 8 before a result is read or worked out. Past them, or
// once the elements are taken as a whole (the collection's iterators, its
// vector), any element may have been written at any time: the curve keeps
// which point each element held (24 bytes a point, holding no point
// alive) and, until the references are invalidated, every command that
// reads the points (a layout, a drawing, CalculateAllStats, a removal, a
// sort, a statistic asked for on its own, the pointer's search for its
// tip) compares every element with it once before it relies on them (a
// handler of the chart's events that the command raises counts as the
// host's own time: the command looks again after it), and so does the
// first read of a point's place after a layout; the curve owes no
// results (a removal works its statistics out at once). The next append
// looks at every element and ends this, and what a command costs is then
// what it cost before the references were taken. The vector's reference
// is never invalidated: once it was taken, this lasts for the curve's
// life. Where nothing is to be written, read through a const reference
// (std::as_const(curve.Node)(i)): reading hands nothing out.
//
// A point may be held by more than one curve, and more than once by one:
// every curve that holds it is told of each write to it, whichever read
// it last (its sums are stale, SumsCached False, and what it works out
// next is fresh). A point that leaves the collection, whichever way
// (DeleteNode, ClearAllNodes, the collection's own calls, an element
// replaced through a reference or the vector, the curve's end), is the
// host's: the curve lets go of it (at once, or, through a loose
// reference, at its next look: see PointWatch.h), keeps nothing of it,
// and never moves it again; a point moved from one curve to another
// reports to the one that holds it. ClearAllNodes closes the point for
// every curve that holds it (its values become 0). While one of its
// points is another curve's too, a curve's layout writes every point's
// place at once (the later layout's place stands); once the other
// curves let go, its layouts cost what an unshared curve's cost.
//
// The collection is the curve's: a host that sets another owner of it
// (Node.Watch) takes it from the curve, which from then on finds what is
// done to it as through the vector kept for the collection's life.
//
// A host's own override of a virtual member of the curve or the chart
// (CalcSums, DrawPie, NumberOfCurves, …) runs inside the command that
// calls it: what it writes through references it keeps is seen by the
// next command, not by the one it runs in.
#include "chart/objects/cNode.h"

#include "platform/Array.h"
#include "platform/Ref.h"

using CurveNodes = Array<Ref<cNode>>;
