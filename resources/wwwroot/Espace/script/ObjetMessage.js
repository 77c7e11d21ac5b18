// Stand-in of the web client: shows a message in the page.
function ObjetMessage(aTexte) {
  var zone = document.getElementById("div");
  if (zone) zone.textContent = aTexte;
}
