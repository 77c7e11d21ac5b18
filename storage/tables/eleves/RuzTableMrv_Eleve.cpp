/*
 * Reads and writes the pupil table across several record layouts. The version of the base picks a
 * storage class; one shared template turns any of the layouts into a row, and the current class
 * alone also turns a row back into a record. References go through a set of table pointers taken
 * when the storage object is built. For bases below 24 a converter is registered as well, which
 * later fills in the curriculum from the pupil's class, since those records do not hold it.
 */
#include "storage/tables/eleves/RuzTableMrv_Eleve.h"

#include "foundation/base/BaseXi.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"

namespace calvane {

// Looks up each table once, so converting a pupil costs no search by class. The pointers are not
// refreshed: a table that the base gains after this constructor has run is not seen here. Tables
// that pupils refer to must therefore be findable before the pupil storage object is built.
TTablesReferenceesEleve::TTablesReferenceesEleve(const TRuzBaseMrv& ABase)
    : Civilites(ABase.TableDeClasse<TXiCivilite>()),
      Villes(ABase.TableDeClasse<TXiVille>()),
      Pays(ABase.TableDeClasse<TXiPays>()),
      Coordonnees(ABase.TableDeClasse<TXiCoordonnees>()),
      MEF(ABase.TableDeClasse<TXiMEF>()),
      RegimesEleve(ABase.TableDeClasse<TXiRegimeEleve>()),
      RegimesSortie(ABase.TableDeClasse<TXiRegimeSortie>()),
      StatutsEleve(ABase.TableDeClasse<TXiStatutEleve>()),
      Etablissements(ABase.TableDeClasse<TXiEtablissement>()),
      EtablissementsBase(ABase.TableDeClasse<TXiEtablissementBase>()),
      Provenances(ABase.TableDeClasse<TXiProvenance>()),
      MotifsDeSortie(ABase.TableDeClasse<TXiMotifDeSortie>()),
      Examens(ABase.TableDeClasse<TXiExamenScolaire>()),
      DossiersMedicaux(ABase.TableDeClasse<TXiDossierMedical>()),
      Authentifiants(ABase.TableDeClasse<TXiAuthentifiant>()),
      CompagniesAssurance(ABase.TableDeClasse<TXiCompagnieAssurance>()),
      ElevesGEP(ABase.TableDeClasse<TXiEleveGEP>()),
      LiveEdu(ABase.TableDeClasse<TXiLiveEdu>()),
      Mutuelles(ABase.TableDeClasse<TXiMutuelle>()),
      RaisonsNonCotisation(ABase.TableDeClasse<TXiRaisonNonCotisationMutuelle>()),
      FichiersExternes(ABase.TableDeClasse<TXiFichierExterne>()),
      Filieres(ABase.TableDeClasse<TXiFiliere>()) {}

// Fills a row from any of the five record layouts. Fields common to all are copied directly, and
// those that some layouts lack sit behind compile-time tests, so a missing field is never named in
// the code generated for that layout. A field skipped in this way keeps the value AArticle came
// with.
template <class TRuz>
void TRuzEleveAncien_Base<TRuz>::RuzVersArticle(const TRuz& ARuz, TypeEleve& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  const TTablesReferenceesEleve& t = FReferences;
  // Gathers the error reference and the default of a non-mandatory reference in one place. The
  // explicit this-> is required because IdentVersNumero comes from a base class that depends on
  // TRuz, where an unqualified name would not be searched.
  const auto numero = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire = false) {
    return this->IdentVersNumero(ATable, AIdent, AObligatoire, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCivilite = numero(t.Civilites, ARuz.IdentCivilite);
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.Prenom2 = ARuz.Prenom2;
  AArticle.Prenom3 = ARuz.Prenom3;
  AArticle.NumeroNational = ARuz.NumeroNational;
  AArticle.InfoNaissance.Date = ARuz.InfoNaissance.Date;
  AArticle.InfoNaissance.NumeroVilleNaissance =
      numero(t.Villes, ARuz.InfoNaissance.IdentVilleNaissance);
  AArticle.InfoNaissance.NumeroPaysNat = numero(t.Pays, ARuz.InfoNaissance.IdentPaysNat);
  AArticle.InfoNaissance.NumeroPaysNaissance =
      numero(t.Pays, ARuz.InfoNaissance.IdentPaysNaissance);
  AArticle.InfoNaissance.Sexe = ARuz.InfoNaissance.Sexe;
  AArticle.NumeroCoordonnees = numero(t.Coordonnees, ARuz.IdentCoordonnees);
  const TypeRuzScolariteActive& active = ARuz.ScolariteActive;
  AArticle.ScolariteActive.NumeroMEF = numero(t.MEF, active.IdentMEF);
  AArticle.ScolariteActive.Redoublant = active.Redoublant;
  AArticle.ScolariteActive.NumeroRegimeEleve = numero(t.RegimesEleve, active.IdentRegimeEleve);
  // The exit regime is passed as mandatory, unlike the other references of the active schooling.
  // ArticleVersRuz sets the same flag, and the two must stay in step.
  AArticle.ScolariteActive.NumeroRegimeSortie =
      numero(t.RegimesSortie, active.IdentRegimeSortie, true);
  AArticle.ScolariteActive.NumeroStatutEleve = numero(t.StatutsEleve, active.IdentStatutEleve);
  AArticle.ScolariteActive.DateDebutScolarite = active.DateDebutScolarite;
  AArticle.ScolariteActive.DateFinScolarite = active.DateFinScolarite;
  const TypeRuzScolaritePrecedente& precedente = ARuz.ScolaritePrecedente;
  // The same MEF and status tables serve the active and the previous schooling; just the source
  // identifiers differ.
  AArticle.ScolaritePrecedente.NumeroMEF = numero(t.MEF, precedente.IdentMEF);
  AArticle.ScolaritePrecedente.NumeroStatutEleve =
      numero(t.StatutsEleve, precedente.IdentStatutEleve);
  AArticle.ScolaritePrecedente.DateDebutScolarite = precedente.DateDebutScolarite;
  AArticle.ScolaritePrecedente.DateFinScolarite = precedente.DateFinScolarite;
  AArticle.ScolaritePrecedente.NumeroEtablissement =
      numero(t.Etablissements, precedente.IdentEtablissement);
  AArticle.ScolaritePrecedente.NomClasse = precedente.NomClasse;
  AArticle.NumeroDefautEtablissementBase =
      numero(t.EtablissementsBase, ARuz.IdentDefautEtablissementBase);
  AArticle.DateEntreeEtablissement = ARuz.DateEntreeEtablissement;
  AArticle.DateSortieEtablissement = ARuz.DateSortieEtablissement;
  AArticle.NumeroDernierEtablissement = numero(t.Etablissements, ARuz.IdentDernierEtablissement);
  AArticle.NumeroProvenance = numero(t.Provenances, ARuz.IdentProvenance);
  AArticle.NumeroMotifDeSortie = numero(t.MotifsDeSortie, ARuz.IdentMotifDeSortie);
  AArticle.InfoParents = ARuz.InfoParents;
  AArticle.EstDelegue = ARuz.EstDelegue;
  AArticle.AdhesionTransport = ARuz.AdhesionTransport;
  AArticle.NumeroExamenScolaire = numero(t.Examens, ARuz.IdentExamenScolaire);
  AArticle.OptionHistoireDesArts = ARuz.OptionHistoireDesArts;
  AArticle.OptionLangueRegionaleA2 = ARuz.OptionLangueRegionaleA2;
  // The record's array has 7 entries, so days 0 to 6 are copied. The row's array is indexed
  // without a check and must have at least as many entries.
  for (size_t jour = 0; jour < ARuz.RegimeHebdomadaire.size(); ++jour)
    AArticle.RegimeHebdomadaire[jour] = ARuz.RegimeHebdomadaire[jour];
  AArticle.NumeroDossierMedical = numero(t.DossiersMedicaux, ARuz.IdentDossierMedical);
  AArticle.Appel = ARuz.Appel;
  // This account and the ENT one are mandatory references, while the CAS account below is not. All
  // of them are resolved in the same account table.
  AArticle.NumeroAuthentifiant = numero(t.Authentifiants, ARuz.IdentAuthentifiant, true);
  AArticle.NumeroAuthentifiantENT = numero(t.Authentifiants, ARuz.IdentAuthentifiantENT, true);
  AArticle.NumeroAuthentifiantCAS = numero(t.Authentifiants, ARuz.IdentAuthentifiantCAS);
  // 23.x bases hold these accounts, but they are not carried over.
  if constexpr (std::is_same_v<TRuz, TypeRuzEleve>) {
    // The test is on the exact type, not on the presence of the field: TypeRuzEleveAvant24 has
    // both identifiers too, so a requires test would also carry them over for 23.x bases.
    AArticle.NumeroAuthentifiantIManuel = numero(t.Authentifiants, ARuz.IdentAuthentifiantIManuel);
    AArticle.NumeroAuthentifiantImportENT =
        numero(t.Authentifiants, ARuz.IdentAuthentifiantImportENT);
  }
  AArticle.RencontresSepareesDesResponsables = ARuz.RencontresSepareesDesResponsables;
  AArticle.APER = ARuz.APER;
  AArticle.DateAPER = ARuz.DateAPER;
  AArticle.ASSR1 = ARuz.ASSR1;
  AArticle.DateASSR1 = ARuz.DateASSR1;
  AArticle.ASSR2 = ARuz.ASSR2;
  AArticle.DateASSR2 = ARuz.DateASSR2;
  AArticle.APS = ARuz.APS;
  AArticle.DateAPS = ARuz.DateAPS;
  AArticle.PSC1 = ARuz.PSC1;
  AArticle.DatePSC1 = ARuz.DatePSC1;
  // True for the layouts of 22.x, 23.x and 24 onwards, false for the two older ones. The test
  // works because TRuz is a template parameter: a missing member makes the expression false
  // instead of stopping compilation.
  if constexpr (requires { ARuz.NumeroSecuriteSociale; })
    AArticle.NumeroSecuriteSociale = ARuz.NumeroSecuriteSociale;
  AArticle.NumeroCompagnieAssurance = numero(t.CompagniesAssurance, ARuz.IdentCompagnieAssurance);
  AArticle.PoliceAssurance = ARuz.PoliceAssurance;
  AArticle.NomDivisionGEP = ARuz.NomDivisionGEP;
  AArticle.NumeroEleveGEP = numero(t.ElevesGEP, ARuz.IdentEleveGEP);
  AArticle.IdentSconet = ARuz.IdentSconet;
  AArticle.NumeroDansEtablissement = ARuz.NumeroDansEtablissement;
  AArticle.IdPrv = ARuz.IdPrv;
  AArticle.DateModifSconet = ARuz.DateModifSconet;
  // Present from the 21.x layout on, so just the layout below 21 skips it.
  if constexpr (requires { ARuz.IdentLiveEdu; })
    AArticle.NumeroLiveEdu = numero(t.LiveEdu, ARuz.IdentLiveEdu);
  // One field stands for the whole group: insurance, photo, room, dormitory and canteen identifier
  // appear together from the 22.x layout. A layout with IdentMutuelle but without one of the
  // others would not compile.
  if constexpr (requires { ARuz.IdentMutuelle; }) {
    AArticle.NumeroMutuelle = numero(t.Mutuelles, ARuz.IdentMutuelle);
    AArticle.CotisationMutuelle = ARuz.CotisationMutuelle;
    AArticle.NumeroRaisonNonCotisationMutuelle =
        numero(t.RaisonsNonCotisation, ARuz.IdentRaisonNonCotisationMutuelle);
    AArticle.NumeroFichierExternePhoto = numero(t.FichiersExternes, ARuz.IdentFichierExternePhoto);
    AArticle.NumeroChambre = ARuz.NumeroChambre;
    AArticle.Dortoir = ARuz.Dortoir;
    AArticle.IdentifiantSelf = ARuz.IdentifiantSelf;
  }
  // Just the current layout has this field. For older ones the number is set after reading by
  // TConvertisseurNumeroFiliereAvant24.
  if constexpr (requires { ARuz.IdentFiliere; })
    AArticle.NumeroFiliere = numero(t.Filieres, ARuz.IdentFiliere);
  // These two flags are not part of any stored layout, so a pupil read from a base starts with
  // both cleared.
  AArticle.EstExportePostBac = false;
  AArticle.EstExtrait = false;
}

// The template's body is in this source file, so each layout is instantiated here for the storage
// classes used elsewhere to link. A new layout needs its own line.
template class TRuzEleveAncien_Base<TypeRuzEleve>;
template class TRuzEleveAncien_Base<TypeRuzEleveAvant21>;
template class TRuzEleveAncien_Base<TypeRuzEleveAvant22>;
template class TRuzEleveAncien_Base<TypeRuzEleveAvant23>;
template class TRuzEleveAncien_Base<TypeRuzEleveAvant24>;

// Writes the current layout, the inverse of RuzVersArticle. A field added to the record must be
// handled in both methods, otherwise it is lost on saving or on reading. The export and extraction
// flags of the row have no counterpart here and are not saved.
void TRuzEleve::ArticleVersRuz(const TypeEleve& AArticle, TypeRuzEleve& ARuz, uint8_t, uint32_t,
                               TRef<IErreur>& AErreur) {
  const TTablesReferenceesEleve& t = FReferences;
  // Counterpart of the reading lambda: same tables, opposite direction. No this-> is needed
  // because TRuzEleve is not a template.
  const auto ident = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire = false) {
    return NumeroVersIdent(ATable, ANumero, AObligatoire, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCivilite = ident(t.Civilites, AArticle.NumeroCivilite);
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.Prenom2 = AArticle.Prenom2;
  ARuz.Prenom3 = AArticle.Prenom3;
  ARuz.NumeroNational = AArticle.NumeroNational;
  ARuz.InfoNaissance.Date = AArticle.InfoNaissance.Date;
  ARuz.InfoNaissance.IdentVilleNaissance =
      ident(t.Villes, AArticle.InfoNaissance.NumeroVilleNaissance);
  ARuz.InfoNaissance.IdentPaysNat = ident(t.Pays, AArticle.InfoNaissance.NumeroPaysNat);
  ARuz.InfoNaissance.IdentPaysNaissance = ident(t.Pays, AArticle.InfoNaissance.NumeroPaysNaissance);
  ARuz.InfoNaissance.Sexe = AArticle.InfoNaissance.Sexe;
  ARuz.IdentCoordonnees = ident(t.Coordonnees, AArticle.NumeroCoordonnees);
  const TypeScolariteActive& active = AArticle.ScolariteActive;
  ARuz.ScolariteActive.IdentMEF = ident(t.MEF, active.NumeroMEF);
  ARuz.ScolariteActive.Redoublant = active.Redoublant;
  ARuz.ScolariteActive.IdentRegimeEleve = ident(t.RegimesEleve, active.NumeroRegimeEleve);
  // Mandatory here as on reading, like the main and ENT accounts further down.
  ARuz.ScolariteActive.IdentRegimeSortie = ident(t.RegimesSortie, active.NumeroRegimeSortie, true);
  ARuz.ScolariteActive.IdentStatutEleve = ident(t.StatutsEleve, active.NumeroStatutEleve);
  ARuz.ScolariteActive.DateDebutScolarite = active.DateDebutScolarite;
  ARuz.ScolariteActive.DateFinScolarite = active.DateFinScolarite;
  const TypeScolaritePrecedente& precedente = AArticle.ScolaritePrecedente;
  ARuz.ScolaritePrecedente.IdentMEF = ident(t.MEF, precedente.NumeroMEF);
  ARuz.ScolaritePrecedente.IdentStatutEleve = ident(t.StatutsEleve, precedente.NumeroStatutEleve);
  ARuz.ScolaritePrecedente.DateDebutScolarite = precedente.DateDebutScolarite;
  ARuz.ScolaritePrecedente.DateFinScolarite = precedente.DateFinScolarite;
  ARuz.ScolaritePrecedente.IdentEtablissement =
      ident(t.Etablissements, precedente.NumeroEtablissement);
  ARuz.ScolaritePrecedente.NomClasse = precedente.NomClasse;
  ARuz.IdentDefautEtablissementBase =
      ident(t.EtablissementsBase, AArticle.NumeroDefautEtablissementBase);
  ARuz.DateEntreeEtablissement = AArticle.DateEntreeEtablissement;
  ARuz.DateSortieEtablissement = AArticle.DateSortieEtablissement;
  ARuz.IdentDernierEtablissement = ident(t.Etablissements, AArticle.NumeroDernierEtablissement);
  ARuz.IdentProvenance = ident(t.Provenances, AArticle.NumeroProvenance);
  ARuz.IdentMotifDeSortie = ident(t.MotifsDeSortie, AArticle.NumeroMotifDeSortie);
  ARuz.InfoParents = AArticle.InfoParents;
  ARuz.EstDelegue = AArticle.EstDelegue;
  ARuz.AdhesionTransport = AArticle.AdhesionTransport;
  ARuz.IdentExamenScolaire = ident(t.Examens, AArticle.NumeroExamenScolaire);
  ARuz.OptionHistoireDesArts = AArticle.OptionHistoireDesArts;
  ARuz.OptionLangueRegionaleA2 = AArticle.OptionLangueRegionaleA2;
  // Bounded by the record's 7 entries, like the reading loop.
  for (size_t jour = 0; jour < ARuz.RegimeHebdomadaire.size(); ++jour)
    ARuz.RegimeHebdomadaire[jour] = AArticle.RegimeHebdomadaire[jour];
  ARuz.IdentDossierMedical = ident(t.DossiersMedicaux, AArticle.NumeroDossierMedical);
  ARuz.Appel = AArticle.Appel;
  ARuz.IdentAuthentifiant = ident(t.Authentifiants, AArticle.NumeroAuthentifiant, true);
  ARuz.IdentAuthentifiantENT = ident(t.Authentifiants, AArticle.NumeroAuthentifiantENT, true);
  ARuz.IdentAuthentifiantCAS = ident(t.Authentifiants, AArticle.NumeroAuthentifiantCAS);
  // Unlike the reading side, no type test is needed: this method exists for the current layout
  // alone, where both accounts are kept.
  ARuz.IdentAuthentifiantIManuel = ident(t.Authentifiants, AArticle.NumeroAuthentifiantIManuel);
  ARuz.IdentAuthentifiantImportENT = ident(t.Authentifiants, AArticle.NumeroAuthentifiantImportENT);
  ARuz.RencontresSepareesDesResponsables = AArticle.RencontresSepareesDesResponsables;
  ARuz.APER = AArticle.APER;
  ARuz.DateAPER = AArticle.DateAPER;
  ARuz.ASSR1 = AArticle.ASSR1;
  ARuz.DateASSR1 = AArticle.DateASSR1;
  ARuz.ASSR2 = AArticle.ASSR2;
  ARuz.DateASSR2 = AArticle.DateASSR2;
  ARuz.APS = AArticle.APS;
  ARuz.DateAPS = AArticle.DateAPS;
  ARuz.PSC1 = AArticle.PSC1;
  ARuz.DatePSC1 = AArticle.DatePSC1;
  ARuz.NumeroSecuriteSociale = AArticle.NumeroSecuriteSociale;
  ARuz.IdentCompagnieAssurance = ident(t.CompagniesAssurance, AArticle.NumeroCompagnieAssurance);
  ARuz.PoliceAssurance = AArticle.PoliceAssurance;
  ARuz.NomDivisionGEP = AArticle.NomDivisionGEP;
  ARuz.IdentEleveGEP = ident(t.ElevesGEP, AArticle.NumeroEleveGEP);
  ARuz.IdentSconet = AArticle.IdentSconet;
  ARuz.NumeroDansEtablissement = AArticle.NumeroDansEtablissement;
  ARuz.IdPrv = AArticle.IdPrv;
  ARuz.DateModifSconet = AArticle.DateModifSconet;
  ARuz.IdentLiveEdu = ident(t.LiveEdu, AArticle.NumeroLiveEdu);
  ARuz.IdentMutuelle = ident(t.Mutuelles, AArticle.NumeroMutuelle);
  ARuz.CotisationMutuelle = AArticle.CotisationMutuelle;
  ARuz.IdentRaisonNonCotisationMutuelle =
      ident(t.RaisonsNonCotisation, AArticle.NumeroRaisonNonCotisationMutuelle);
  ARuz.IdentFichierExternePhoto = ident(t.FichiersExternes, AArticle.NumeroFichierExternePhoto);
  ARuz.NumeroChambre = AArticle.NumeroChambre;
  ARuz.Dortoir = AArticle.Dortoir;
  ARuz.IdentifiantSelf = AArticle.IdentifiantSelf;
  // Once a converted base is written in the current layout, the curriculum comes from the record
  // on the next reading and needs no converter.
  ARuz.IdentFiliere = ident(t.Filieres, AArticle.NumeroFiliere);
}

namespace {

// Finds the table by its class in the underlying base and casts it to the concrete type. The
// result is null when the table is absent or is of another type, so callers must test it before
// use.
template <class X>
X* TableDeBaseEleve(TRuzBaseMrv& ABase) {
  return dynamic_cast<X*>(ABase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

// The class of the pupil's membership that ends last in the school year, as
// the base's pupil queries give it; 0 when the base holds no such queries.
TClasseDEleveSurAnnee ClasseDEleveSurAnneeDeBase(TRuzBaseMrv& ABase) {
  // Captures the base by reference, so the function returned must not outlive it. The queries are
  // looked up at each call, not when the function is created, so queries that become available in
  // between are used. A base of another type, or one without queries, gives 0 for any pupil.
  return [&ABase](uint32_t ANumeroEleve) -> uint32_t {
    auto* base = dynamic_cast<TBaseXiMrv*>(&ABase.BaseXi());
    TRequetesEleve* requetes = base ? base->RequetesEleve() : nullptr;
    return requetes ? requetes->ClasseDEleveSurAnnee(ANumeroEleve) : 0;
  };
}

}  // namespace

// Keeps a reference to the base, which must outlive the converter. The pupil table given to
// FServices is the one found at this moment, whereas Executer looks the table up again when it
// runs. The class lookup is passed in, so another source of classes can be used without changing
// the conversion.
TConvertisseurNumeroFiliereAvant24::TConvertisseurNumeroFiliereAvant24(
    TRuzBaseMrv& ABase, TClasseDEleveSurAnnee AClasseDEleve)
    : FBase(ABase),
      FClasseDEleve(std::move(AClasseDEleve)),
      FServices(TableDeBaseEleve<TXiEleve>(ABase), &ABase.BaseXi()) {}

// Works on the rows in memory, not on the stored records, so pupils, classes and whatever
// FClasseDEleve consults must be loaded before the call. Any earlier error is cleared first, and a
// pupil that is skipped adds none to AErreur.
void TConvertisseurNumeroFiliereAvant24::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* eleves = TableDeBaseEleve<TXiEleve>(FBase);
  // Without a pupil table there is nothing to convert, and the method ends with no error.
  if (!eleves) return;
  auto* classes = TableDeBaseEleve<TXiClasse>(FBase);
  for (uint32_t eleve : eleves->ListeNumeros()) {
    try {
      const uint32_t classe = FClasseDEleve(eleve);
      // A missing class table gives 0 for everyone. Otherwise the class number is passed on even
      // when it is 0. For example, a pupil whose class is 3 receives the curriculum of class 3,
      // say 5.
      const uint32_t filiere = classes ? classes->NumeroFiliere(classe) : 0;
      // Called for 0 as well, so a pupil without a curriculum is set to 0 explicitly. The change
      // goes through the service rather than directly to the row.
      FServices.ModifierNumeroFiliere(eleve, filiere);
    } catch (const std::exception&) {
      // One pupil that cannot be converted does not stop the others.
    }
  }
}

// The unnamed pointer serves to select the overload and is not read. The version of the base
// decides the layout, while APremiereVersion and ANom are passed on unchanged whichever class is
// chosen.
TRuzXi* InstancierTableStockee(const TXiEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  TRuzXi* table = nullptr;
  // The limits must be tested in ascending order, because each test relies on the earlier ones
  // having failed. A 22.3 base is not before 21 or 22 but is before 23, so it gets
  // TRuzEleveAvant23; if 24 were tested first, it would be read with the 23.x layout.
  if (VersionAvant(version, TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzEleveAvant21, TXiEleve>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzEleveAvant22, TXiEleve>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzEleveAvant23, TXiEleve>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{24}))
    table = ARuzBase.AjouterTable<TRuzEleveAvant24, TXiEleve>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzEleve, TXiEleve>(APremiereVersion, ANom);
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  // The limit matches the last branch above: the four older layouts lack a curriculum and get the
  // converter, the current one does not. Running it on a 24 base would replace stored curricula by
  // those of the classes. Nothing is registered when the table was not created or the base has no
  // converter dictionary.
  if (table && convertisseurs && VersionAvant(version, TypeVersion{24}))
    convertisseurs->AjouterConvertisseur(kNomConvertisseurFiliereEleve,
                                         CreerPossede<TConvertisseurNumeroFiliereAvant24>(
                                             ARuzBase, ClasseDEleveSurAnneeDeBase(ARuzBase)));
  return table;
}

}  // namespace calvane
