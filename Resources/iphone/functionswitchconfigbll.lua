-- Feature switches: the versions and channels a switch applies to ("0": all)
-- and its value. 0 leaves a feature on; 1 removes its button; 2 keeps the
-- button but marks the feature as not ready.
local switches = {}

function getFunctionSwitch(id)
  return "0", "0", switches[id] or 0
end
