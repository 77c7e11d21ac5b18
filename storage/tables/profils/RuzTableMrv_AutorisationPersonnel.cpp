/*
 * Loads staff authorisation profiles written in any of five older formats and keeps the fixed
 * profile "Profil 1" present. InstancierTableStockee picks the stored form from the version of the
 * base; for an older one, RuzVersArticle copies the head of the profile and converts each rubric
 * through the RubriqueConvertie overload for its record type. Rights that an old format lacked are
 * given explicit values or keep those of a new rubric. The manager declared with the table then
 * finds or creates the fixed profile, protects it and makes it the default.
 */
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

// The old call sheet became the "old call"; the rights named after the
// teacher's call did not exist.
template <class AbsenceAncienne>
void CopierAbsencesAnciennes(const AbsenceAncienne& AAncienne,
                             personnel::TypeAutorisationAbsence& AAbsence) {
  // Copies the fields whose names match; the two set next changed name and would otherwise be
  // lost.
  CopierChampsHomonymes(AAncienne, AAbsence);
  AAbsence.AutoriserSaisie_AncienAppel = AAncienne.AutoriserSaisie_FeuilleAppel;
  AAbsence.SaisieSimplifiee_AncienAppel = AAncienne.SaisieSimplifiee_FeuilleAppel;
}

// The 22 and 23 rubrics alike, but for the pupils' photographs.
template <class Rubrique>
personnel::TypeRubriqueAutorisation RubriqueAvant23Convertie(const Rubrique& AAncienne,
                                                             bool AConsulterTrombinoscope) {
  personnel::TypeRubriqueAutorisation rubrique;
  rubrique.SaisieAutorisee = AAncienne.SaisieAutorisee;
  // The caller supplies this right: the format before 23 has it stored, the one before 22 gets
  // true.
  rubrique.AutEleve.ConsulterTrombinoscope = AConsulterTrombinoscope;
  rubrique.AutEleve.ConsulterMemosEleves = true;
  rubrique.AutEleve.ModifierMemosEleves = true;
  CopierAbsencesAnciennes(AAncienne.AutAbsence, rubrique.AutAbsence);
  rubrique.AutPunition.ConsulterRetenuesEtTIG = AAncienne.AutPunition.ConsulterRetenuesEtTIG;
  rubrique.AutVieEtablissement = AAncienne.AutVieEtablissement;
  rubrique.AutCompetence = AAncienne.AutCompetence;
  CopierChampsHomonymes(AAncienne.AutInfos, rubrique.AutInfos);
  // Set after the copy so that it holds whatever the copy brought.
  rubrique.AutInfos.AccesPageAccueil = true;
  return rubrique;
}

}  // namespace

// The names still match for this format, so the copy alone is enough.
personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRubriqueAutorisationAvant2405& AAncienne) {
  personnel::TypeRubriqueAutorisation rubrique;
  CopierChampsHomonymes(AAncienne, rubrique);
  return rubrique;
}

personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRubriqueAutorisationAvant24& AAncienne) {
  personnel::TypeRubriqueAutorisation rubrique;
  CopierChampsHomonymes(AAncienne, rubrique);
  // These three follow the general copy and therefore win over it: the photographs keep the stored
  // right, the memos are opened.
  rubrique.AutEleve.ConsulterTrombinoscope = AAncienne.AutEleve.ConsulterTrombinoscope;
  rubrique.AutEleve.ConsulterMemosEleves = true;
  rubrique.AutEleve.ModifierMemosEleves = true;
  return rubrique;
}

personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRuzRubriqueAutorisationAvant23& AAncienne) {
  return RubriqueAvant23Convertie(AAncienne, AAncienne.AutEleve.ConsulterTrombinoscope);
}

personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRuzRubriqueAutorisationAvant22& AAncienne) {
  return RubriqueAvant23Convertie(AAncienne, true);
}

personnel::TypeRubriqueAutorisation RubriqueConvertie(
    const TypeRUZRubriqueAutorisationAvant21& AAncienne) {
  personnel::TypeRubriqueAutorisation rubrique;
  rubrique.SaisieAutorisee = AAncienne.SaisieAutorisee;
  // This format gives no pupil rights to read, so all three are granted. Punitions and infos are
  // not touched and keep the values of a new rubric.
  rubrique.AutEleve = {true, true, true};
  CopierAbsencesAnciennes(AAncienne.AutAbsence, rubrique.AutAbsence);
  CopierChampsHomonymes(AAncienne.AutVieEtablissement, rubrique.AutVieEtablissement);
  rubrique.AutCompetence = AAncienne.AutCompetence;
  return rubrique;
}

template <class TRuz>
void TRuzAutorisationPersonnelAncien_Base<TRuz>::RuzVersArticle(const TRuz& ARuz,
                                                                TypeAutorisationPersonnel& AArticle,
                                                                uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Libelle = ARuz.Libelle;
  // Runs over the modes of the current article, so the old record must hold at least as many
  // rubrics.
  for (size_t mode = 0; mode < AArticle.Autorisations.size(); ++mode)
    AArticle.Autorisations[mode] = RubriqueConvertie(ARuz.Autorisations[mode]);
  // Automatic disconnection stays off for each old format, even where a delay is set: 7200 seconds
  // for the format before 24.0.5, 0 for the four earlier ones.
  AArticle.DeconnexionAuto = false;
  // Automatic disconnection came with 24: its bases get the delay of two hours.
  AArticle.DelaiDeconnexion =
      std::is_same_v<TRuz, TypeRuzAutorisationPersonnelAvant2405> ? 7200 : 0;
}

// The member is defined in this source file, so each old format needs its line here, besides its
// RubriqueConvertie overload and its branch in InstancierTableStockee.
template class TRuzAutorisationPersonnelAncien_Base<TypeRuzAutorisationPersonnelAvant2405>;
template class TRuzAutorisationPersonnelAncien_Base<TypeRuzAutorisationPersonnelAvant2400>;
template class TRuzAutorisationPersonnelAncien_Base<TypeRuzAutorisationPersonnelMrvAvant2300>;
template class TRuzAutorisationPersonnelAncien_Base<TypeRuzAutorisationPersonnelMrvAvant2200>;
template class TRuzAutorisationPersonnelAncien_Base<TypeRuzAutorisationPersonnelMrvAvant2100>;

void TGestionnaireArticlesInitiauxAutorisationPersonnel::CreerArticlesSysteme(
    bool ACreationInterdite) {
  uint32_t numero = 0;
  try {
    // The origin is tried first, so a fixed profile that was renamed is still recognised; the
    // label serves only when no profile has the origin.
    numero = FTable.ProfilDOrigine(OCAPe_Pre_Profil1);
    if (numero == 0) {
      numero = FTable.ProfilDeLibelle("Profil 1");
      // When creation is forbidden, a profile found by label is left unmodified, without origin,
      // but is still protected and made the default below.
      if (numero != 0 && !ACreationInterdite) {
        TypeAutorisationPersonnel profil = FTable.Donnees(numero);
        profil.OrigineCreation = OCAPe_Pre_Profil1;
        FTable.Modifier(numero, profil);
        FJournal.push_back("Modifier " + std::to_string(numero));
      } else if (numero == 0 && !ACreationInterdite) {
        TypeAutorisationPersonnel profil = FTable.NouvelArticle();
        profil.OrigineCreation = OCAPe_Pre_Profil1;
        profil.Libelle = "Profil 1";
        numero = FTable.Creer(profil);
        FJournal.push_back("CreerSurModele " + std::to_string(numero));
      }
    }
  } catch (const std::exception&) {
    // A fixed profile that cannot be ensured does not stop the load.
  }
  // Reached with 0 when nothing was found and creation was forbidden or failed. If only the
  // modification failed, the number found is kept and used.
  if (numero == 0) return;
  FTable.ProtegerProfil(numero);
  FTable.SetProfilParDefaut(numero);
}

TRuzXi* InstancierTableStockee(const TXiAutorisationPersonnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  using X = TXiAutorisationPersonnel;
  TRuzXi* table = nullptr;
  // The bounds must rise, because each test relies on the earlier ones having failed: 22.1 is not
  // before 21 or 22 but is before 23, and 24.0.3 passes only the test on 24.0.5. From 24.0.5 on,
  // the row is stored as it stands.
  if (VersionAvant(version, TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzAutorisationPersonnelMrvAvant2100, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzAutorisationPersonnelMrvAvant2200, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzAutorisationPersonnelMrvAvant2300, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{24}))
    table = ARuzBase.AjouterTable<TRuzAutorisationPersonnelAvant2400, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{24, 0, 5}))
    table = ARuzBase.AjouterTable<TRuzAutorisationPersonnelAvant2405, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // Declared for old and current formats alike, provided the base has the table in memory.
  if (auto* profils = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxAutorisationPersonnel>(*profils));
  return table;
}

}  // namespace calvane
