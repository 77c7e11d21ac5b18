// Stand-in of the web client: the entry point that the page calls with its parameters.
function Start(aParametres) {
  var patience = GTraductions.get("principal.patience") || "";
  ObjetMessage(patience + " (espace " + (aParametres.a === undefined ? 0 : aParametres.a) + ")");
}
