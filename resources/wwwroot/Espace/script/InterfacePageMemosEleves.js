// The memos that the school life writes about a pupil for her teachers, shown on her sheet from
// the call sheet while they are on alert at the lesson's date.

// The pupil's sheet (AEspace's "FicheEleve") with, as "memosEnAlerte", her memos on alert at
// ADate; the refusal as the server titles it.
function GFicheEtMemosEleve(aEspace, aSignature, aEleve, aDate) {
  var memos = aEspace.AppelerSansRefus("ListeMemosEleves", { _Signature_: aSignature, donnees: { eleve: aEleve, date: aDate } });
  return Promise.all([aEspace.FicheEleve(aSignature, aEleve), memos]).then(function (aReponses) {
    var fiche = aReponses[0] || {};
    fiche.memosEnAlerte = GValeurVariable(GDonneesReponse(aReponses[1]).listeMemosEleves) || [];
    return fiche;
  });
}

// Under the pupil's sheet, her memos: their day and text, or that she has none.
function GAfficherMemosEleve(aZone, aMemos) {
  aZone.appendChild(GElement("h4", { class: "TitreSection", texte: "Mémos" }));
  if (!aMemos.length) {
    aZone.appendChild(GElement("p", { id: "id_fiche_eleve_memos", texte: "Aucun mémo en alerte." }));
    return;
  }
  aZone.appendChild(GTableColonnes("id_fiche_eleve_memos", ["Date", "Mémo"], aMemos.map(function (aMemo) {
    return [GTexteDate(GValeurVariable(aMemo.date)).substr(0, 10), aMemo.L || ""];
  }), "MemoEleve"));
}
