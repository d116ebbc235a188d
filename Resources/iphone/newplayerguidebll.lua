-- The new-player guide: no page has sub-steps in the demo.
function getsubStepCountNew(adaptType, page) return 0 end
function getSubStepInfoNew(adaptType, page, step) return -1 end
