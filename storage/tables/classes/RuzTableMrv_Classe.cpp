/*
 * Loads and saves classes, links them to their head teachers and sees to the empty class. A base
 * older than version 24 uses a second row form that carries two teacher idents: RuzVersArticle
 * hands them to a post-read action, which creates the relations once the row has a number.
 * Creations go through the base's services where these are present, and otherwise straight to the
 * tables, with a trace in FJournal. The manager declared by InstancierTableStockee sets
 * NumeroClasseVide, by which the other steps recognise the empty class.
 */
#include "storage/tables/classes/RuzTableMrv_Classe.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/Format.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/ServiceRelationClassePP.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSErreurProfesseursPrincipauxClasse{
    "RuzTableMrv_Classe_SErreurProfesseursPrincipaux", 83500,
    "Erreur à la récupération des professeurs principaux de la classe No %s"};

// Gives the in-memory table of class X, or null when the lookup yields nothing or a table of
// another type.
template <class X>
X* TableDeBaseClasse(TRuzBaseMrv& ABase) {
  return dynamic_cast<X*>(ABase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

}  // namespace

// Prefers the class service and creates the row locally when there is no service or it answers
// EOperationNonApplicable. Any other exception reaches the caller.
uint32_t TServicesClassesLocaux::CreerClasse(const std::string& ANom,
                                             bool ACreationClasseParDefaut) {
  auto* classes = TableDeBaseClasse<TXiClasse>(FBase);
  if (!classes) throw EExceptionArticleInexistant(nullptr, 0);
  if (const TRef<IServiceClasse> service = ServiceDeBase<IServiceClasse>(&FBase.BaseXi())) {
    uint32_t numero = 0;
    // A service that does not create classes yet leaves the creation to the loading.
    try {
      service->Creer(ANom, ACreationClasseParDefaut, numero);
    } catch (const EOperationNonApplicable&) {
      return CreerClasseLocale(ANom, ACreationClasseParDefaut);
    }
    // Written before the check below, so a service that returns an unknown number still leaves its
    // line. For the empty class created as number 7 the line reads: CreerClasse "" 1 7.
    FJournal.push_back("CreerClasse \"" + ANom + "\" " + (ACreationClasseParDefaut ? "1" : "0") +
                       " " + std::to_string(numero));
    // A number that names no row would become the empty class of nothing.
    if (!classes->ArticleExiste(numero)) throw EExceptionArticleInexistant(nullptr, numero);
    return numero;
  }
  return CreerClasseLocale(ANom, ACreationClasseParDefaut);
}

// Needs the class table to exist, which CreerClasse has checked before coming here. The
// constraints row is created before the class because the class carries its number.
uint32_t TServicesClassesLocaux::CreerClasseLocale(const std::string& ANom,
                                                   bool ACreationClasseParDefaut) {
  auto* classes = TableDeBaseClasse<TXiClasse>(FBase);
  TypeClasse classe = classes->NouvelArticle();
  classe.Nom = ANom;
  // Every class holds its own timetable constraints.
  if (auto* contraintes = TableDeBaseClasse<TXiContraintesClasse>(FBase))
    classe.NumeroContraintes = contraintes->Creer(contraintes->NouvelArticle());
  const uint32_t numero = classes->Creer(classe);
  // Same wording as on the service path, so the journal does not depend on which path created the
  // class.
  FJournal.push_back("CreerClasse \"" + ANom + "\" " + (ACreationClasseParDefaut ? "1" : "0") +
                     " " + std::to_string(numero));
  return numero;
}

// The request is journalled even when no service exists or the service declines it. Another
// exception passes to the caller and leaves no line.
void TServicesClassesLocaux::InitialiserNiveau(uint32_t ANumeroClasse,
                                               bool AAvecRepercutionSurGroupe) {
  if (const TRef<IServiceClasse> service = ServiceDeBase<IServiceClasse>(&FBase.BaseXi())) {
    try {
      service->InitialiserNiveau(ANumeroClasse, AAvecRepercutionSurGroupe);
    } catch (const EOperationNonApplicable&) {
      // The class keeps no level until the service gives levels.
    }
  }
  FJournal.push_back("InitialiserNiveau " + std::to_string(ANumeroClasse) + " " +
                     (AAvecRepercutionSurGroupe ? "1" : "0"));
}

// Ends with the number of an existing relation or with an exception: a service number that names
// no row is turned into 0, and 0 throws. Unlike CreerClasse, it does not fall back on a local row
// when a service is present but refuses.
uint32_t TServicesClassesLocaux::CreerRelationClassePP(uint32_t ANumeroClasse,
                                                       uint32_t ANumeroProfesseur) {
  auto* relations = TableDeBaseClasse<TXiRelationClassePP>(FBase);
  if (!relations) throw EExceptionArticleInexistant(nullptr, 0);
  uint32_t numero = 0;
  if (const TRef<IServiceRelationClassePP> service =
          ServiceDeBase<IServiceRelationClassePP>(&FBase.BaseXi())) {
    service->Creer(ANumeroClasse, ANumeroProfesseur, numero);
    if (!relations->ArticleExiste(numero)) numero = 0;
  } else {
    TypeRelationClassePP relation = relations->NouvelArticle();
    relation.NumeroClasse = ANumeroClasse;
    relation.NumeroProfesseur = ANumeroProfesseur;
    numero = relations->Creer(relation);
  }
  if (numero == 0) throw EExceptionArticleInexistant(nullptr, 0);
  FJournal.push_back("CreerRelationClassePP " + std::to_string(ANumeroClasse) + " " +
                     std::to_string(ANumeroProfesseur));
  return numero;
}

// SetInfos appends, so idents left from an earlier row would give its teachers to the next class
// as well.
void TActionPLACreationRelationClassePP::Init() {
  TActionPostLectureArticle::Init();
  FIdentsNumerosPP.clear();
}

// The conversion that calls this has no row number to offer, so only the idents are kept until
// Executer receives one. A 0 may be stored.
void TActionPLACreationRelationClassePP::SetInfos(uint32_t AIdentProfPrincipal,
                                                  uint32_t AIdentProfPrincipal2) {
  FIdentsNumerosPP.push_back(AIdentProfPrincipal);
  FIdentsNumerosPP.push_back(AIdentProfPrincipal2);
  Activer();
}

// Creates one relation per known teacher. With the idents 41 and 0, the 0 is skipped and a single
// relation is made for teacher 41. An exception ends the loop, so a failure on the first teacher
// also leaves out the second.
void TActionPLACreationRelationClassePP::Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) {
  try {
    TXiClientServeur_* professeurs = FTable.RuzBaseMrv().TableDeClasse<TXiProfesseur>();
    for (uint32_t ident : FIdentsNumerosPP) {
      if (ident == 0) continue;
      // An unknown teacher gives the reference error and is skipped.
      const uint32_t professeur = FTable.IdentVersNumero(professeurs, ident, false, AErreur);
      if (professeur != 0) FServices.CreerRelationClassePP(ANumeroArticle, professeur);
    }
  } catch (const std::exception&) {
    const TRef<IErreur> erreur = Creer<TErreur>(Formater(
        ChaineRessource(kSErreurProfesseursPrincipauxClasse), {std::to_string(ANumeroArticle)}));
    // An error already present, such as an unknown teacher reported just above, is kept and the
    // new one is attached to it.
    if (!AErreur)
      AErreur = erreur;
    else
      AErreur->AjouterResultat(erreur);
  }
}

// The tables are looked up once, when this object is built, instead of for each reference of each
// row. What the lookup gives at that moment is what the conversions go on using.
TTablesReferenceesClasse::TTablesReferenceesClasse(const TRuzBaseMrv& ABase)
    : Calendriers(ABase.TableDeClasse<TXiCalendrier>()),
      Niveaux(ABase.TableDeClasse<TXiNiveau>()),
      Examens(ABase.TableDeClasse<TXiExamenScolaire>()),
      Filieres(ABase.TableDeClasse<TXiFiliere>()),
      DivisionsGEP(ABase.TableDeClasse<TXiDivisionGEP>()),
      EtablissementsBase(ABase.TableDeClasse<TXiEtablissementBase>()),
      Contraintes(ABase.TableDeClasse<TXiContraintesClasse>()),
      Maquettes(ABase.TableDeClasse<TXiMaquetteReleve>()) {}

// Serves both stored forms of the class, so a field used here must exist in each of them or be
// guarded as the teacher idents are at the end.
template <class TRuz>
void TRuzClasseAncien_Base<TRuz>::RuzVersArticle(const TRuz& ARuz, TypeClasse& AArticle,
                                                 uint8_t AMode, TRef<IErreur>& AErreur) {
  const TTablesReferenceesClasse& t = FReferences;
  const auto numero = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
    return this->IdentVersNumero(ATable, AIdent, AObligatoire, AErreur);
  };
  // The level and the transcript model may be missing on the empty class and
  // on rows read from a file; a replayed modification of another class needs them.
  const bool obligatoireHorsVide =
      AMode == TRuzXiMrv::kModeModification && ARuz.OrigineCreation != OCCL_Vide;
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Nom = ARuz.Nom;
  AArticle.NumeroCalendrierPreferentiel =
      numero(t.Calendriers, ARuz.IdentCalendrierPreferentiel, false);
  AArticle.GenreNotation = ARuz.GenreNotation;
  AArticle.NumeroNiveau = numero(t.Niveaux, ARuz.IdentNiveau, obligatoireHorsVide);
  AArticle.BulletinPersonnalise = ARuz.BulletinPersonnalise;
  AArticle.RelevePersonnalise = ARuz.RelevePersonnalise;
  AArticle.NumeroExamenScolaire = numero(t.Examens, ARuz.IdentExamenScolaire, false);
  AArticle.NumeroFiliere = numero(t.Filieres, ARuz.IdentFiliere, false);
  AArticle.Infos = ARuz.Infos;
  AArticle.Effectif = ARuz.Effectif;
  AArticle.NumeroDivisionGEP = numero(t.DivisionsGEP, ARuz.IdentDivisionGEP, false);
  AArticle.NomDivisionGEP = ARuz.NomDivisionGEP;
  // The establishment, like the constraints below, is mandatory in every mode and even for the
  // empty class.
  AArticle.NumeroEtablissementBase =
      numero(t.EtablissementsBase, ARuz.IdentEtablissementBase, true);
  AArticle.Couleur = ARuz.Couleur;
  AArticle.NumeroContraintes = numero(t.Contraintes, ARuz.IdentContraintes, true);
  // The stored size bounds the copy, so the working row must have at least as many slots. The same
  // holds for the next loop.
  for (size_t i = 0; i < ARuz.DatesSaisieOrientations.size(); ++i)
    AArticle.DatesSaisieOrientations[i] = ARuz.DatesSaisieOrientations[i];
  for (size_t i = 0; i < ARuz.PublierSaisieOrientations.size(); ++i)
    AArticle.PublierSaisieOrientations[i] = ARuz.PublierSaisieOrientations[i];
  AArticle.PublierBrevet = ARuz.PublierBrevet;
  AArticle.DatePublierBrevet = ARuz.DatePublierBrevet;
  AArticle.PublierCompetence = ARuz.PublierCompetence;
  AArticle.DatePublierCompetence = ARuz.DatePublierCompetence;
  AArticle.NumeroMaquetteReleve =
      numero(t.Maquettes, ARuz.IdentMaquetteReleve, obligatoireHorsVide);
  AArticle.SuffixePourGroupe = ARuz.SuffixePourGroupe;
  // These two values do not come from the stored row. The first is set in every mode, the second
  // only on a read, so a replayed modification keeps the value the working row already had.
  AArticle.Visible = true;
  if (AMode == TRuzXiMrv::kModeLecture) AArticle.EstExtraitPostBac = false;
  // Compiled only for a row form that has these idents. Without an attached action they are
  // dropped.
  if constexpr (requires { ARuz.IdentProfPrincipal; })
    if (ActionPP) ActionPP->SetInfos(ARuz.IdentProfPrincipal, ARuz.IdentProfPrincipal2);
}

// The template's body is in this file, so each row form must be instantiated here; a further form
// needs its own line.
template class TRuzClasseAncien_Base<TypeRuzClasse>;
template class TRuzClasseAncien_Base<TypeRuzClasseAvant2400>;

// Mirrors RuzVersArticle for the current form. Visible and EstExtraitPostBac are not carried over.
void TRuzClasse::ArticleVersRuz(const TypeClasse& AArticle, TypeRuzClasse& ARuz, uint8_t AMode,
                                uint32_t ANumero, TRef<IErreur>& AErreur) {
  const TTablesReferenceesClasse& t = FReferences;
  const auto ident = [&](TXiClientServeur_* ATable, uint32_t ANumeroReference, bool AObligatoire) {
    return NumeroVersIdent(ATable, ANumeroReference, AObligatoire, AErreur);
  };
  // The test against 0 matters because NumeroClasseVide is itself 0 when no empty class was found:
  // without it, a row passed with number 0 would be taken for the empty class.
  const bool classeVide = Table() && ANumero != 0 && ANumero == Table()->NumeroClasseVide;
  // As on reading, the level and the transcript model are demanded only when an ordinary class is
  // modified.
  const bool obligatoireHorsVide = AMode == TRuzXiMrv::kModeModification && !classeVide;
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentCalendrierPreferentiel =
      ident(t.Calendriers, AArticle.NumeroCalendrierPreferentiel, false);
  ARuz.GenreNotation = AArticle.GenreNotation;
  ARuz.IdentNiveau = ident(t.Niveaux, AArticle.NumeroNiveau, obligatoireHorsVide);
  ARuz.BulletinPersonnalise = AArticle.BulletinPersonnalise;
  ARuz.RelevePersonnalise = AArticle.RelevePersonnalise;
  ARuz.IdentExamenScolaire = ident(t.Examens, AArticle.NumeroExamenScolaire, false);
  ARuz.IdentFiliere = ident(t.Filieres, AArticle.NumeroFiliere, false);
  ARuz.Infos = AArticle.Infos;
  ARuz.Effectif = AArticle.Effectif;
  ARuz.IdentDivisionGEP = ident(t.DivisionsGEP, AArticle.NumeroDivisionGEP, false);
  ARuz.NomDivisionGEP = AArticle.NomDivisionGEP;
  ARuz.IdentEtablissementBase = ident(t.EtablissementsBase, AArticle.NumeroEtablissementBase, true);
  ARuz.Couleur = AArticle.Couleur;
  ARuz.IdentContraintes = ident(t.Contraintes, AArticle.NumeroContraintes, true);
  // Here too the stored size sets the bound, so both directions copy the same slots.
  for (size_t i = 0; i < ARuz.DatesSaisieOrientations.size(); ++i)
    ARuz.DatesSaisieOrientations[i] = AArticle.DatesSaisieOrientations[i];
  for (size_t i = 0; i < ARuz.PublierSaisieOrientations.size(); ++i)
    ARuz.PublierSaisieOrientations[i] = AArticle.PublierSaisieOrientations[i];
  ARuz.PublierBrevet = AArticle.PublierBrevet;
  ARuz.DatePublierBrevet = AArticle.DatePublierBrevet;
  ARuz.PublierCompetence = AArticle.PublierCompetence;
  ARuz.DatePublierCompetence = AArticle.DatePublierCompetence;
  ARuz.IdentMaquetteReleve = ident(t.Maquettes, AArticle.NumeroMaquetteReleve, obligatoireHorsVide);
  ARuz.SuffixePourGroupe = AArticle.SuffixePourGroupe;
}

// Works on a row that already exists, as InitialiserNiveau needs its number. The empty class is
// recognised by its origin or by its number, and neither it nor a class that has a level is
// touched. The false asks for no effect on the groups.
void TRuzClasseAvant2400::ApresCreationArticleLu(const TypeRuzClasseAvant2400&, uint32_t ANumero,
                                                 TRef<IErreur>& AErreur,
                                                 const TypeClasse& AArticle) {
  const bool classeVide =
      AArticle.OrigineCreation == OCCL_Vide || (Table() && ANumero == Table()->NumeroClasseVide);
  if (!classeVide && AArticle.NumeroNiveau == 0) {
    try {
      FServices.InitialiserNiveau(ANumero, false);
    } catch (const std::exception&) {
      // The class keeps no level; the user gives one.
    }
  }
  // No path leaves an error: a class without a level does not count as a failed read.
  AErreur.Reset();
}

// Looks for the empty class by origin, then by empty name, and creates it last. If no row has the
// origin OCCL_Vide but class 7 has no name, 7 is chosen, its origin is changed, "Modifier 7" is
// journalled and NumeroClasseVide becomes 7.
void TGestionnaireArticlesInitiauxClasse::CreerArticlesPrealables(bool ACreationInterdite) {
  uint32_t numero = 0;
  for (uint32_t n : FTable)
    if (FTable.Donnees(n).OrigineCreation == OCCL_Vide) {
      numero = n;
      break;
    }
  if (numero == 0) {
    numero = FTable.ClasseDeNom("");
    if (numero == 0 && !ACreationInterdite) {
      try {
        numero = FServices.CreerClasse("", true);
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    // Under a ban on creation, a class found by name still serves as the empty one, but its row is
    // left as it is.
    if (numero != 0 && !ACreationInterdite) {
      try {
        TypeClasse classe = FTable.Donnees(numero);
        classe.OrigineCreation = OCCL_Vide;
        // The table's own change: the empty class refuses the services' changes.
        FTable.TCustomXi::Modifier(numero, &classe);
        FJournal.push_back("Modifier " + std::to_string(numero));
      } catch (const std::exception&) {
        // The class stays a user's class; the next load tries again.
      }
    }
  }
  // Set on every path, 0 included, so the comparisons made elsewhere see the outcome of this run.
  FTable.NumeroClasseVide = numero;
}

TRuzXi* InstancierTableStockee(const TXiClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  // The old form is chosen by the version of the base being read, not by APremiereVersion, which
  // is passed on unchanged in both cases.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0})) {
    auto* ancien = ARuzBase.AjouterTable<TRuzClasseAvant2400, TXiClasse>(APremiereVersion, ANom);
    if (ancien) {
      auto action =
          std::make_unique<TActionPLACreationRelationClassePP>(*ancien, ancien->Services());
      // The raw pointer must be taken before the move, which empties the unique_ptr. The action
      // then belongs to the stored table, and ActionPP merely points to it.
      ancien->ActionPP = action.get();
      ancien->AjouterActionPostLecture(std::move(action));
    }
    table = ancien;
  } else {
    table = ARuzBase.AjouterTable<TRuzClasse, TXiClasse>(APremiereVersion, ANom);
  }
  // Declared for both row forms, since the empty class is looked for whatever the version read.
  if (auto* classes = TableDeBaseClasse<TXiClasse>(ARuzBase))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiClasse::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxClasse>(*classes, ARuzBase));
  return table;
}

void EnregistrerRuzTableMrv_Classe() {
  // A message string added to this file must join this array to be declared. Being static, the
  // array outlives the call.
  static constexpr TChaineRessource chaines[] = {kSErreurProfesseursPrincipauxClasse};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
