<?xml version="1.0"?>
<tileset name="s1" tilewidth="16" tileheight="8" margin="0" spacing="2">
<image source="tiles-1.png" width="34" height="8"/>
</tileset>
