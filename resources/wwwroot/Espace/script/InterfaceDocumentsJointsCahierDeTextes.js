// The documents of the homework book: the files a teacher attaches to the homework he writes,
// sent before it, and their links for the pupils and the parents who read it.

// The element genre under which a download names an attached document.
var GGenreFichierDocumentJoint = 48;

// One file sent to the session, announced before and confirmed after as the server asks; it
// waits for the calls before it and takes its order number as a call does. AIdSaisie names the
// write that takes it along, AIdFichier the file within that write.
ObjetMessage.prototype.Televerser = function (aFichier, aNomFichier, aIdFichier, aIdSaisie, aSignature) {
  var moi = this;
  var rien = function () {};
  var annonce = this.Appeler("AnnonceTransfertDeFichier", { _Signature_: aSignature, donnees: { NomFichier: aNomFichier } });
  var envoi = annonce.then(function () {
    var ordre = moi.compteur;
    var numeroOrdre;
    return GChiffrement.Chiffrer(String(ordre), moi.cle, moi.vecteur, false)
      .then(function (aOrdre) {
        numeroOrdre = aOrdre;
        var formulaire = new FormData();
        formulaire.append("NomFichier", aNomFichier);
        formulaire.append("NumeroDeSession", String(moi.session));
        formulaire.append("NumeroOrdreCommunication", numeroOrdre);
        formulaire.append("IDFichier", aIdFichier);
        formulaire.append("IDSaisie", aIdSaisie);
        formulaire.append("fichier", aFichier, aNomFichier);
        moi.journal.push({ nom: "UploadFichier", ordre: ordre, membre: aSignature.membre, onglet: aSignature.onglet });
        return fetch("uploadfichier/" + moi.session + "/" + numeroOrdre, { method: "POST", body: formulaire }).catch(function () {
          throw new TErreurDialogue(-1, "Le serveur ne répond pas", "");
        });
      })
      .then(function (aReponse) {
        return aReponse.text();
      })
      .then(function (aTexte) {
        var racine;
        try {
          racine = JSON.parse(aTexte);
        } catch (e) {
          throw new TErreurDialogue(-1, "Réponse illisible", aTexte.substr(0, 200));
        }
        if (racine.Erreur && racine.numeroOrdre === undefined)
          throw new TErreurDialogue(racine.Erreur.G, racine.Erreur.Titre, racine.Erreur.Message);
        return GChiffrement.Dechiffrer(String(racine.numeroOrdre), moi.cle, moi.vecteur, false);
      })
      .then(function (aOrdreRecu) {
        if (parseInt(aOrdreRecu, 10) !== ordre + 1) throw new TErreurDialogue(-1, "Numéro d'ordre incorrect", aOrdreRecu);
        moi.compteur = ordre + 2;
      });
  });
  this.precedent = envoi.then(rien, rien);
  // The session takes no other call until the transfer is confirmed, even after a failed send.
  var confirmation = this.Appeler("ConfirmationTransfertDeFichier", { _Signature_: aSignature, donnees: {} });
  return envoi.then(function () {
    return confirmation;
  }, function (aErreur) {
    var relancer = function () {
      throw aErreur;
    };
    return confirmation.then(relancer, relancer);
  });
};

// Whether the teacher may attach documents to his homework and up to how many kilobytes (0 when
// he may not), and the periods before the lesson over which he looks for those he gave, from the
// homework book's general settings.
function GReglagesDocumentsJoints(aEspace, aSignature) {
  var q = GGuillemet;
  var membre = aEspace.membre || {};
  var xml = "<PageSaisieCahierDeTextes_General><Ressource N=" + q + GXmlAttribut(membre.N) + q + " G=" + q +
    GXmlAttribut(membre.G) + q + "/><DemandeDomainePresence>false</DemandeDomainePresence></PageSaisieCahierDeTextes_General>";
  return aEspace.dialogue.Appeler("PageSaisieCahierDeTextes_General", { _Signature_: aSignature, donnees: {}, xml: xml })
    .then(function (aReponse) {
      var racine = GRacineXmlReponse(aReponse);
      var texte = function (aNom) {
        var noeud = GFilsXml(racine, aNom)[0];
        return noeud ? noeud.textContent : "";
      };
      var periodes = GFilsXml(GFilsXml(racine, "ListePeriodes")[0], "Periode").map(function (aPeriode) {
        return { G: parseInt(aPeriode.getAttribute("G"), 10) || 0, L: aPeriode.getAttribute("L") || "" };
      }).filter(function (aPeriode) {
        return GJoursPeriodesDocuments[aPeriode.G] !== undefined && aPeriode.L;
      });
      var publier = racine && texte("PublierDocuments") === "true";
      return { taille: publier ? parseInt(texte("TailleDocuments"), 10) || 0 : 0, periodes: periodes };
    });
}

// The days before the lesson that each look-back period of the search covers; the whole year
// from its first day.
var GJoursPeriodesDocuments = { 1: 15, 2: 30, 3: 91, 4: 182, 5: null };

// A date as the replies write a day.
function GJourDocuments(aDate) {
  return { _T: GTypeDateTime, V: ("0" + aDate.getDate()).slice(-2) + "/" + ("0" + (aDate.getMonth() + 1)).slice(-2) + "/" +
    aDate.getFullYear() };
}

// Beside the new homework's text, the files to attach to it and the documents the teacher gave
// before over the period he chooses before the lesson of that week, when he may attach some.
function GAjouterChoixDocumentsJoints(aEspace, aSignature, aCours, aSemaine, aPage) {
  var moi = aEspace;
  return GReglagesDocumentsJoints(aEspace, aSignature).then(function (aReglages) {
    var bouton = document.getElementById("id_enregistrer_travail");
    var taille = aReglages.taille;
    moi.tailleDocumentsJoints = taille;
    moi.documentsDonnes = [];
    if (moi.ongletCourant !== aSignature.onglet || !bouton || taille <= 0) return;
    var choix = GElement("input", { type: "file", id: "id_documents_joints", multiple: "multiple",
                                    "aria-label": "Documents joints au travail à faire" });
    bouton.parentNode.insertBefore(GElement("div", { class: "Section" }, [
      GElement("label", { for: "id_documents_joints", texte: "Documents joints (" + taille + " Ko au plus chacun) : " }),
      choix]), bouton);
    var racine = GRacineXmlReponse(aPage);
    var debutCours = racine ? GDateDepuisTexte((GFilsXml(racine, "DateCoursDeb")[0] || {}).textContent || "") : null;
    if (!debutCours || !aReglages.periodes.length) return;
    var liste = GElement("div", { id: "id_documents_donnes" });
    var periode = GElement("select", { id: "id_periode_documents_donnes", "aria-label": "Documents déjà donnés" },
      aReglages.periodes.map(function (aPeriode) {
        return GElement("option", { value: String(aPeriode.G), texte: aPeriode.L });
      }));
    periode.value = String(aReglages.periodes[aReglages.periodes.length - 1].G);
    var chercher = function () {
      var jours = GJoursPeriodesDocuments[parseInt(periode.value, 10)];
      var jour = new Date(debutCours.getFullYear(), debutCours.getMonth(), debutCours.getDate());
      var debut = jours === null ? GDateDepuisTexte(GValeurVariable(moi.general.PremiereDate) || "") || jour
        : new Date(jour.getFullYear(), jour.getMonth(), jour.getDate() - jours);
      var parametres = { cours: GElementSignature(aCours), numeroSemaine: aSemaine, memeMatiere: false, memeMatiereClasseGroupe: false,
                         dateDebut: GJourDocuments(debut),
                         dateFin: GJourDocuments(new Date(jour.getFullYear(), jour.getMonth(), jour.getDate() + 1)) };
      return moi.dialogue.Appeler("ListeDocumentsJoints", { _Signature_: aSignature, donnees: parametres }).then(function (aReponse) {
        while (liste.firstChild) liste.removeChild(liste.firstChild);
        var documents = GErreurReponse(aReponse) ? [] : GValeurVariable(GDonneesReponse(aReponse).listeDocumentsJoints) || [];
        moi.documentsDonnes = Array.isArray(documents) ? documents : [];
        if (!moi.documentsDonnes.length) liste.appendChild(GElement("span", { texte: "Aucun document donné sur cette période." }));
        moi.documentsDonnes.forEach(function (aDocument, aIndice) {
          var coche = GElement("input", { type: "checkbox", id: "id_document_donne_" + aIndice, value: String(aIndice) });
          liste.appendChild(GElement("div", {}, [coche, GElement("label", { for: coche.id, texte: aDocument.L || "" })]));
        });
      });
    };
    periode.onchange = chercher;
    bouton.parentNode.insertBefore(GElement("div", { class: "Section" }, [
      GElement("label", { for: "id_periode_documents_donnes", texte: "Documents déjà donnés : " }), periode, liste]), bouton);
    return chercher();
  });
}

// The homework the teacher writes, with the files he chose and the documents he gave before that
// he ticked: each file sent first under the write's identifier, then the write naming them all. A
// file larger than he may attach is said and nothing is sent; the form is read again by ARelire
// once the data server took the write.
function GEnregistrerTravailAvecDocuments(aEspace, aSignature, aTitre, aDonnees, aRelire) {
  var moi = aEspace;
  var choix = document.getElementById("id_documents_joints");
  var fichiers = choix && choix.files ? Array.prototype.slice.call(choix.files) : [];
  var donnes = Array.prototype.map.call(document.querySelectorAll("#id_documents_donnes input:checked"), function (aCoche) {
    return GElementSignature((aEspace.documentsDonnes || [])[parseInt(aCoche.value, 10)]);
  }).filter(function (aDocument) {
    return aDocument.N !== undefined;
  });
  if (!fichiers.length && !donnes.length)
    return aEspace.EnregistrerSaisie(aSignature, aTitre, "SaisieCahierDeTextes", aDonnees, aRelire);
  var limite = (aEspace.tailleDocumentsJoints || 0) * 1000;
  var tropGrand = fichiers.filter(function (aFichier) {
    return aFichier.size > limite;
  })[0];
  if (tropGrand) {
    var erreur = document.getElementById("id_erreur_travail");
    if (erreur) erreur.textContent = "Le fichier « " + tropGrand.name + " » dépasse la taille autorisée (" +
      aEspace.tailleDocumentsJoints + " Ko).";
    var bouton = document.getElementById("id_enregistrer_travail");
    if (bouton) bouton.disabled = false;
    return Promise.resolve();
  }
  var idSaisie = GChiffrement.TexteAleatoire(16);
  var documents = fichiers.map(function (aFichier, aIndice) {
    return { IDFichier: "f" + (aIndice + 1), L: aFichier.name };
  });
  aDonnees.ListeTravailAFaire.forEach(function (aTravail) {
    aTravail.ListeDocumentsJoints = documents.concat(donnes);
  });
  aEspace.page.setAttribute("data-etat", "attente");
  var envois = fichiers.reduce(function (aAvant, aFichier, aIndice) {
    return aAvant.then(function () {
      return moi.dialogue.Televerser(aFichier, aFichier.name, documents[aIndice].IDFichier, idSaisie, aSignature);
    });
  }, Promise.resolve());
  var fin = function () {
    if (moi.ongletCourant === aSignature.onglet) moi.page.setAttribute("data-etat", "pret");
  };
  return envois
    .then(function () {
      return moi.dialogue.Appeler("SaisieCahierDeTextes", { _Signature_: aSignature, donnees: aDonnees }, undefined, idSaisie);
    })
    .then(function (aReponse) {
      if (moi.ongletCourant !== aSignature.onglet) return;
      var refus = GRefusSaisie(aReponse, "La saisie n'a pas été enregistrée.");
      if (refus) {
        moi.liste.AfficherMessage(refus.titre, refus.message || aTitre, "erreur");
        return;
      }
      return aRelire.call(moi, aSignature, aTitre);
    })
    .catch(function (aErreur) {
      moi.AfficherErreur(aErreur, moi.page);
    })
    .then(fin, fin);
}

// The address that downloads an attached document in this session: its row and genre
// enciphered with the session's key, then its name.
function GAdresseDocumentJoint(aEspace, aDocument) {
  var dialogue = aEspace.dialogue;
  var element = JSON.stringify({ N: aDocument.N, G: GGenreFichierDocumentJoint });
  return GChiffrement.Chiffrer(element, dialogue.cle, dialogue.vecteur, false).then(function (aJeton) {
    return "FichiersExternes/" + aJeton + "/" + encodeURIComponent(aDocument.L || "document") + "?Session=" +
      encodeURIComponent(dialogue.session);
  });
}

// Under the homework, the documents attached to it: each one's subject, homework and a link that
// downloads it.
function GAjouterDocumentsJointsCahierDeTextes(aEspace, aDonnees) {
  var moi = aEspace;
  var travaux = ((aDonnees.ListeTravauxAFaire || {}).TravailAFaire || []).filter(function (aTravail) {
    return Array.isArray(aTravail.PieceJointe) && aTravail.PieceJointe.length > 0;
  });
  if (!travaux.length) return Promise.resolve();
  var liste = GElement("ul", { class: "Section", id: "id_documents_joints_travaux" });
  aEspace.liste.zone.appendChild(GElement("h3", { class: "TitreSection", texte: "Documents joints" }));
  aEspace.liste.zone.appendChild(liste);
  var liens = [];
  travaux.forEach(function (aTravail) {
    aTravail.PieceJointe.forEach(function (aDocument) {
      var lien = GElement("a", { class: "DocumentJoint", download: aDocument.L || "", texte: aDocument.L || "document" });
      liste.appendChild(GElement("li", {}, [GTexteValeur(aTravail.Matiere) + " - " + GTexteValeur(aTravail.PourLe) + " : ", lien]));
      liens.push(GAdresseDocumentJoint(moi, aDocument).then(function (aAdresse) {
        lien.setAttribute("href", aAdresse);
      }));
    });
  });
  return Promise.all(liens);
}
