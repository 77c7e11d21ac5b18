// The appraisals' assistant: the ready-made appraisals of the tab, which the teacher whose rights
// open it adds to an appraisal's field.

// A choice of the assistant's ready-made appraisals, by category, that adds the one chosen to
// the field; none without any.
function GChoixAppreciationType(aCategories, aLibelle, aChamp) {
  var categories = aCategories.filter(function (aCategorie) {
    return aCategorie.appreciations.length;
  });
  if (!categories.length) return null;
  var textes = [];
  var choix = GElement("select", { class: "AppreciationType", "aria-label": "Appréciations types : " + aLibelle,
    onchange: function () {
      var texte = textes[parseInt(choix.value, 10)];
      choix.value = "";
      if (texte === undefined) return;
      aChamp.value = aChamp.value ? aChamp.value + " " + texte : texte;
    }
  }, [GElement("option", { value: "", texte: "Appréciations types" })].concat(categories.map(function (aCategorie) {
    return GElement("optgroup", { label: aCategorie.L }, aCategorie.appreciations.map(function (aTexte) {
      textes.push(aTexte);
      return GElement("option", { value: String(textes.length - 1), texte: aTexte });
    }));
  })));
  return GElement("div", {}, [choix]);
}

// The assistant's ready-made appraisals of the tab, by category, when the teacher's rights open
// it; none otherwise.
function GAppreciationsTypes(aEspace, aSignature) {
  var autorisations = GValeurVariable(aEspace.Ressource().autorisations) || {};
  if (GValeurVariable(autorisations.AssistantSaisieAppreciations) !== true) return Promise.resolve([]);
  return aEspace.dialogue.Appeler("PageAssistantSaisieAppreciations", { _Signature_: aSignature, donnees: {} })
    .then(function (aReponse) {
      var categories = [];
      (GValeurVariable(GDonneesReponse(aReponse).ListeTypesAppreciations) || []).forEach(function (aType) {
        (GValeurVariable(aType.listeCategories) || []).forEach(function (aCategorie) {
          categories.push({ L: aCategorie.L || "", appreciations: (GValeurVariable(aCategorie.listeAppreciations) || [])
            .map(function (aAppreciation) {
              return aAppreciation.L || "";
            }).filter(function (aTexte) {
              return aTexte !== "";
            }) });
        });
      });
      return categories;
    });
}

// Under each appraisal field of the page AZone, the assistant's ready-made appraisals of the tab,
// once read; nothing without the right or without any.
function GAjouterAssistantAppreciations(aEspace, aSignature, aZone) {
  return GAppreciationsTypes(aEspace, aSignature).then(function (aCategories) {
    if (aEspace.ongletCourant !== aSignature.onglet || !aCategories.length) return;
    Array.prototype.forEach.call(aZone.querySelectorAll("textarea[aria-label^='Appréciation']"), function (aChamp) {
      var choix = GChoixAppreciationType(aCategories, aChamp.getAttribute("aria-label").replace(/^Appréciation[^:]*: /, ""), aChamp);
      if (choix) aChamp.parentNode.insertBefore(choix, aChamp.nextSibling);
    });
  });
}
