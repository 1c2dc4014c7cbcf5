// Writes the outline of Australia (mainland, Tasmania and the larger islands)
// as lon/lat rings, for the map picture drawn by orvex-resgen.
//
// Input: Natural Earth 1:50m Admin 0 countries (public domain), as shipped in
// the npm package world-atlas. It is a development-only input:
//
//   mkdir -p /tmp/atlas && cd /tmp/atlas && npm install world-atlas topojson-client
//   NODE_PATH=/tmp/atlas/node_modules node extract-australia.js > australia-outline.txt
//
// Output: comment lines start with "#"; each ring starts with a line "ring N"
// followed by N lines "lon lat" (degrees, 3 decimals).
'use strict';
const topojson = require('topojson-client');
const world = require('world-atlas/countries-50m.json');

const countries = topojson.feature(world, world.objects.countries);
const australia = countries.features.find(f => f.id === '036');
if (!australia) throw new Error('Australia (id 036) not found');

// Area of a ring in square degrees (shoelace formula), to leave out islets.
function area(ring) {
  let a = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++)
    a += (ring[j][0] + ring[i][0]) * (ring[j][1] - ring[i][1]);
  return Math.abs(a / 2);
}

const polygons = australia.geometry.type === 'Polygon'
  ? [australia.geometry.coordinates] : australia.geometry.coordinates;
// Outer rings only, inside the map's frame (off-shore territories are dropped).
const rings = polygons.map(p => p[0])
  .filter(r => area(r) >= 0.05)
  .filter(r => r.every(([lon, lat]) => lon > 110 && lon < 156 && lat > -45 && lat < -9))
  .sort((a, b) => area(b) - area(a));

const out = [
  '# Outline of Australia: mainland, Tasmania and the larger islands.',
  '# Data: Natural Earth 1:50m Admin 0 countries, public domain (via the npm package world-atlas).',
  '# Written by extract-australia.js; read by orvex-resgen to draw picture 180.',
];
for (const r of rings) {
  out.push(`ring ${r.length}`);
  for (const [lon, lat] of r) out.push(`${lon.toFixed(3)} ${lat.toFixed(3)}`);
}
process.stdout.write(out.join('\n') + '\n');
