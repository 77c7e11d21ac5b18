#include "services/eleves/ImplServiceMrv_Eleve.h"

// A pupil's creation, in a class or as a delegate, and the exam he sits.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/interfaces/matieres/ServiceRelationMetaMatiereEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane {

void TServiceEleve::Creer(const std::string& ANom, const std::string& APrenom,
                          TDateTime ADateNaissance, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = std::string(SansBlancs(ANom));
    eleve.Prenom = std::string(SansBlancs(APrenom));
    eleve.InfoNaissance.Date = ADateNaissance;
    auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
    for (const TypeGenreAuthentifiant genre : {GAut_Morvex, GAut_ENT})
      if (!comptes.ArticleExiste(eleve.*TRequetesAuthentifiantEleve::ChampCompte(genre)))
        CreerAuthentifiantInitial(eleve, genre);
    ANumeroCree = eleves.Creer(eleve);
    const TypeEleve& cree = eleves.Donnees(ANumeroCree);
    RestaurerHistoriqueEleve(ANumeroCree, cree.Nom, ADateNaissance, cree.Prenom);
    if (TableDeBase<TXiInfosBrevetEleve>(Base()).ListerParEleve(ANumeroCree).empty()) {
      uint32_t infos = 0;
      ServiceDe<IServiceInfosBrevetEleve>(*this)->Creer(
          ANumeroCree, TableDeBase<TXiPalier>(Base()).GetPalier3(), 0, infos);
    }
    return {};
  });
}

void TServiceEleve::CreerDansClasse(const std::string& ANom, const std::string& APrenom,
                                    TDateTime ADateNaissance, uint32_t ANumeroClasse,
                                    uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, true);
    Creer(ANom, APrenom, ADateNaissance, ANumeroCree);
    TIntervalDatetimeDynArray ajoutees;
    ServiceDe<IServiceGestionRessourcesDeleve>(*this)->AffecterLEleveALaClasseEntreLesDates(
        ANumeroCree, ANumeroClasse, 0, DateInfinie, false, false, true, ajoutees);
    return {};
  });
}

void TServiceEleve::CreerDelegue(const std::string& ANom, const std::string& APrenom,
                                 TDateTime ADateNaissance, uint32_t ANumeroClasse,
                                 uint32_t& ANumeroCree) {
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  EnTransaction([&]() -> TRef<IResultat> {
    CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, ANumeroCree);
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroCree, eleve);
    eleve.EstDelegue = true;
    eleves.Modifier(ANumeroCree, eleve);
    return {};
  });
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t cree = 0;
    Creer(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date, cree);
    // The given row takes the new pupil's accounts, so that the whole-row write keeps them.
    const TypeEleve& nouveau = Eleves(Base()).Donnees(cree);
    AEleve.NumeroAuthentifiant = nouveau.NumeroAuthentifiant;
    AEleve.NumeroAuthentifiantENT = nouveau.NumeroAuthentifiantENT;
    AEleve.NumeroAuthentifiantCAS = nouveau.NumeroAuthentifiantCAS;
    ServiceDe<IServiceCoordonnees>(*this)->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
    ModifierSurModele(cree, AEleve, true, false, false, false, false);
    ANumeroCree = cree;
    return {};
  });
}

void TServiceEleve::ModifierExamenScolaire(uint32_t ANumeroEleve, uint32_t ANumeroExamenScolaire) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiExamenScolaire>(Base()).VerifierArticleExiste(ANumeroExamenScolaire, true);
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    const uint32_t ancien = eleve.NumeroExamenScolaire;
    eleve.NumeroExamenScolaire = ANumeroExamenScolaire;
    eleves.Modifier(ANumeroEleve, eleve);

    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    const std::vector<uint32_t> infos =
        TableDeBase<TXiInfosBrevetEleve>(Base()).ListerParEleve(ANumeroEleve);
    if (ANumeroExamenScolaire != 0 && infos.empty()) {
      auto* competences = base != nullptr ? base->Requetes<TRequetesCompetenceEleve>() : nullptr;
      const uint32_t pilier =
          competences != nullptr ? competences->RelationLV1AuPalier3(ANumeroEleve) : 0;
      uint32_t cree = 0;
      ServiceDe<IServiceInfosBrevetEleve>(*this)->Creer(
          ANumeroEleve, TableDeBase<TXiPalier>(Base()).GetPalier3(), pilier, cree);
    } else if (ANumeroExamenScolaire == 0) {
      for (const uint32_t info : infos) ServiceDe<IServiceInfosBrevetEleve>(*this)->Supprimer(info);
    }

    TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr;
    if (ANumeroExamenScolaire != 0 && requetes != nullptr) {
      auto& classes = TableDeBase<TXiClasse>(Base());
      for (const uint32_t classe : requetes->ClassesDEleveSurAnnee(ANumeroEleve))
        if (classes.Donnees(classe).NumeroExamenScolaire == 0)
          ServiceDe<IServiceClasse>(*this)->ModifierExamenScolaire(classe, ANumeroExamenScolaire);
    }
    if (ANumeroExamenScolaire != ancien)
      ReporterMetaMatieresDExamen(ANumeroEleve, ancien, ANumeroExamenScolaire);
    return {};
  });
}

void TServiceEleve::ReporterMetaMatieresDExamen(uint32_t ANumeroEleve, uint32_t AAncien,
                                                uint32_t ANouveau) {
  auto& examens = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(Base());
  const std::vector<uint32_t> anciennes =
      AAncien != 0 ? examens.MetaMatieresDExamenScolaire(AAncien) : std::vector<uint32_t>{};
  const std::vector<uint32_t> nouvelles =
      ANouveau != 0 ? examens.MetaMatieresDExamenScolaire(ANouveau) : std::vector<uint32_t>{};
  const auto contient = [](const std::vector<uint32_t>& AListe, uint32_t AValeur) {
    return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
  };
  const TRef<IServiceRelationMetaMatiereEleve> liens =
      ServiceDe<IServiceRelationMetaMatiereEleve>(*this);
  auto& relations = TableDeBase<TXiRelationMetaMatiereEleve>(Base());
  for (const uint32_t meta : anciennes) {
    if (contient(nouvelles, meta)) continue;
    const std::vector<uint32_t> aSupprimer =
        relations.ListerParMetaMatiereEtEleve(meta, ANumeroEleve);
    if (!aSupprimer.empty()) liens->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
  }
  auto& matieres = TableDeBase<TXiMatiere>(Base());
  auto& metas = TableDeBase<TXiMetaMatiere>(Base());
  const auto lier = [&](uint32_t AMeta, uint32_t AMatiere) {
    // A link already there is kept. A link the service refuses is left out: the pupil still sits
    // the exam, and the rest of the change stands.
    if (relations.ChercherRelation(AMeta, AMatiere, ANumeroEleve) != 0) return;
    uint32_t cree = 0;
    try {
      liens->Creer(AMeta, ANumeroEleve, 0, AMatiere, cree);
    } catch (const Exception&) {
    }
  };
  for (const uint32_t meta : nouvelles) {
    if (contient(anciennes, meta)) continue;
    const std::vector<uint32_t> propres = matieres.MatieresDeMetaMatiere(meta);
    std::vector<uint32_t> sujets = propres;
    // The ancient and regional languages are sat as one exam subject.
    if (meta == metas.MetaMatiereLatin())
      for (const TypeOrigineCreationMetaMatiere autre : {OCMM_Pre_Grec, OCMM_Pre_LangueRegionale})
        if (const uint32_t langue = metas.MetaMatiereDOrigine(autre); langue != 0)
          for (const uint32_t matiere : matieres.MatieresDeMetaMatiere(langue))
            sujets.push_back(matiere);
    for (const uint32_t matiere : sujets) lier(meta, matiere);
    if (propres.empty()) lier(meta, 0);
  }
}

TRef<IResultat> TServiceEleve::ModifierExamenScolaireTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroExamenScolaire,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierExamenScolaire(AEleve, ANumeroExamenScolaire);
  });
}

void TServiceEleve::ReintegrerLesAnciensEleves(
    const std::vector<uint32_t>& ATableauElevesHistoriques, TypeOptionOperationTableau AOption) {
  // The creation finds the former pupil by his identity, gives his history to the new pupil
  // and deletes him; a number that is no former pupil is skipped.
  EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    auto* anciens = TableDeBaseSiPresente<TXiEleveHistorique>(Base());
    for (const uint32_t ancien : ATableauElevesHistoriques) {
      if (anciens == nullptr || !anciens->ArticleExiste(ancien)) continue;
      const TypeEleveHistorique ligne = anciens->Donnees(ancien);
      try {
        uint32_t cree = 0;
        Creer(ligne.Nom, ligne.Prenom, ligne.DateDeNaissance, cree);
      } catch (const std::exception&) {
        if (AOption == OOT_AnnulerSiErreur) throw;
      }
    }
    return {};
  });
}

}  // namespace calvane
