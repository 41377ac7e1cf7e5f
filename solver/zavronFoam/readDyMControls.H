// Dynamic-mesh controls of the PIMPLE dictionary; a keyword that is absent
// keeps the current value

correctPhi = pimple.dict().lookupOrDefault("correctPhi", correctPhi);

checkMeshCourantNo =
    pimple.dict().lookupOrDefault("checkMeshCourantNo", checkMeshCourantNo);
