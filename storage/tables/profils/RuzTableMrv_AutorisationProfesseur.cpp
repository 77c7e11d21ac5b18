/*
 * Translates teacher permission profiles between their stored records and the in-memory article,
 * and adds the two fixed profiles. InstancierTableStockee chooses one reader from the version of
 * the base and registers the manager for the default rows. For current bases the fields are copied
 * both ways; for older ones the row is read through one shared template that converts the rubrics
 * and the timetabling block. The manager then works on articles alone and does not depend on which
 * reader filled the table.
 */
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/profils/ConversionDroitProfDeZAV.h"

namespace calvane {

// The record has the current types, so its rubrics and the AutZav bytes are assigned as they are,
// without any converter.
void TRuzAutorisationProfesseur::RuzVersArticle(const TypeRuzAutorisationProfesseur& ARuz,
                                                TypeAutorisationProfesseur& AArticle, uint8_t,
                                                TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  // Keeps the low byte of the 32-bit stored value before the cast. A stored 0x00000102 gives 0x02;
  // the upper 24 bits are dropped.
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationAutorisationProfesseur>(ARuz.OrigineCreation & 0xFF);
  AArticle.Libelle = ARuz.Libelle;
  AArticle.AutDalvarin = ARuz.AutDalvarin;
  AArticle.AutModeEnseignant = ARuz.AutModeEnseignant;
  AArticle.AutInternet = ARuz.AutInternet;
  AArticle.AutZav = ARuz.AutZav;
  AArticle.AutZavActif = ARuz.AutZavActif;
  AArticle.DeconnexionAuto = ARuz.DeconnexionAuto;
  AArticle.DelaiDeconnexion = ARuz.DelaiDeconnexion;
}

// Mirror of RuzVersArticle. A new field must be added in both methods and in the described member
// list, or it is lost between saving and loading.
void TRuzAutorisationProfesseur::ArticleVersRuz(const TypeAutorisationProfesseur& AArticle,
                                                TypeRuzAutorisationProfesseur& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.AutDalvarin = AArticle.AutDalvarin;
  ARuz.AutModeEnseignant = AArticle.AutModeEnseignant;
  ARuz.AutInternet = AArticle.AutInternet;
  ARuz.AutZav = AArticle.AutZav;
  ARuz.AutZavActif = AArticle.AutZavActif;
  ARuz.DeconnexionAuto = AArticle.DeconnexionAuto;
  ARuz.DelaiDeconnexion = AArticle.DelaiDeconnexion;
}

// Shared by the five old formats: each old rubric type offers Convert(), and VersionDroitsZav()
// supplies the one thing that depends on the reader.
template <class TRuz>
void TRuzAutorisationProfesseurAncien_Base<TRuz>::RuzVersArticle(
    const TRuz& ARuz, TypeAutorisationProfesseur& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationAutorisationProfesseur>(ARuz.OrigineCreation & 0xFF);
  AArticle.Libelle = ARuz.Libelle;
  AArticle.AutDalvarin = ARuz.AutDalvarin.Convert();
  AArticle.AutModeEnseignant = ARuz.AutModeEnseignant.Convert();
  AArticle.AutInternet = ARuz.AutInternet.Convert();
  // The old records have no such field, so their profiles are given true, although the member
  // default of the current record is false.
  AArticle.AutZavActif = true;
  // Emptied before the lookup, so that bytes already in the article do not survive when no
  // converter is registered.
  AArticle.AutZav.clear();
  // Without the converter the block is not understood: the profile keeps none.
  if (auto convertisseur = TSingletonDictionnaireExtensions::Extension<IConversionDroitProfDeZAV>())
    convertisseur->ConvertirDroits(VersionDroitsZav(), ARuz.AutZav, AArticle.AutZav);
  AArticle.DeconnexionAuto = ARuz.DeconnexionAuto;
  AArticle.DelaiDeconnexion = ARuz.DelaiDeconnexion;
}

// The template body lives in this source file, so the readers declared in the header can link only
// against the instantiations listed here. A further old record needs its own line.
template class TRuzAutorisationProfesseurAncien_Base<TypeRuzAutorisationProfesseurMRVAvant24_0_0>;
template class TRuzAutorisationProfesseurAncien_Base<TypeRuzAutorisationProfesseurMRVAvant23_0_0>;
template class TRuzAutorisationProfesseurAncien_Base<TypeRuzAutorisationProfesseurMRVAvant22_0_1_1>;
template class TRuzAutorisationProfesseurAncien_Base<TypeRuzAutorisationProfesseurMRVAvant22_0_0>;
template class TRuzAutorisationProfesseurAncien_Base<TypeRuzAutorisationProfesseurAvant21_0_0>;

// Ensures one fixed profile in three steps: a row with its origin ends the work, else the first
// row with its label is adopted, else a row is created. With a user row "Profil 1" at number 7 and
// no row of that origin, row 7 receives the origin and the journal gets "ModifierSurModele 7".
void TGestionnaireArticlesInitiauxAutorisationProfesseur::Assurer(
    const TypeAutorisationProfesseur& AProfil, bool ACreationInterdite) {
  try {
    // Zero means that no row has this origin. Any other answer leaves the existing profile
    // untouched, whatever its label or rights are now, which makes a repeated call harmless.
    if (FTable.ProfilDOrigine(AProfil.OrigineCreation) != 0) return;
    for (uint32_t numero : FTable.ListeNumeros()) {
      TypeAutorisationProfesseur existant;
      if (!FTable.LireArticleSiExistant(numero, existant) || existant.Libelle != AProfil.Libelle)
        continue;
      // Even when no row may be created: the profile only changes its origin.
      existant.OrigineCreation = AProfil.OrigineCreation;
      // The row as read is written back with its origin changed, so the rights it held are kept
      // and those of AProfil are not applied. The return that follows leaves a second row with the
      // same label alone.
      FTable.Modifier(numero, existant);
      FJournal.push_back("ModifierSurModele " + std::to_string(numero));
      return;
    }
    // Reached when neither origin nor label matched; the ban stops creation here and not earlier,
    // so adoption above still works.
    if (ACreationInterdite) return;
    const uint32_t numero = FTable.Creer(AProfil);
    // Recorded after the table call, so a creation that throws leaves no line in the journal.
    FJournal.push_back("CreerSurModele " + std::to_string(numero));
  } catch (const std::exception&) {
    // A fixed profile that cannot be ensured does not stop the load.
  }
}

// Both profiles are built in the same variable, the second on top of the first. Assurer for
// "Profil 1" must therefore run before the changes meant for "Profil 2".
void TGestionnaireArticlesInitiauxAutorisationProfesseur::CreerArticlesSysteme(
    bool ACreationInterdite) {
  TypeAutorisationProfesseur profil = FTable.NouvelArticle();
  auto convertisseur = TSingletonDictionnaireExtensions::Extension<IConversionDroitProfDeZAV>();
  profil.OrigineCreation = OCAPr_Pre_Profil1;
  profil.Libelle = "Profil 1";
  // Without a converter the block stays as NouvelArticle() supplied it, and the profile is still
  // ensured.
  if (convertisseur) convertisseur->DroitsParDefautProfil(OCAPr_Pre_Profil1, profil.AutZav);
  Assurer(profil, ACreationInterdite);

  profil.OrigineCreation = OCAPr_Pre_Profil2;
  profil.Libelle = "Profil 2";
  if (convertisseur) convertisseur->DroitsParDefautProfil(OCAPr_Pre_Profil2, profil.AutZav);
  // These three settings go to AutModeEnseignant alone; AutInternet keeps what the new article
  // gave it.
  profil.AutModeEnseignant.AccesServiceAutreProfs = true;
  profil.AutModeEnseignant.AccesToutBulletin = true;
  profil.AutModeEnseignant.MasquerAppreciation = false;
  // The pointers lead into profil itself, so the same head-teacher rights are written to its three
  // rubrics. Each is first reset to its defaults, which drops anything NouvelArticle() had set
  // there, and then five rights are granted.
  for (TypeAutorisationProfPrincipal* principal :
       {&profil.AutDalvarin.AutProfPrincipal, &profil.AutModeEnseignant.AutProfPrincipal,
        &profil.AutInternet.AutProfPrincipal}) {
    *principal = TypeAutorisationProfPrincipal{};
    principal->SaisieAppGenerale = true;
    principal->ModifPhotoEleve = true;
    principal->ImpressionBulletin = true;
    principal->SaisieOrientation = true;
    principal->AccesModeConseilDeClasse = true;
  }
  Assurer(profil, ACreationInterdite);
}

// The unnamed pointer is not read; its type selects this overload among the functions of the same
// name.
TRuzXi* InstancierTableStockee(const TXiAutorisationProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  TRuzXi* table = nullptr;
  if (VersionAvant(version, TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzAutorisationProfesseurAvant21_0_0, TXiAutorisationProfesseur>(
        APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{22}))
    table =
        ARuzBase.AjouterTable<TRuzAutorisationProfesseurMRVAvant22_0_0, TXiAutorisationProfesseur>(
            APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{22, 0, 1, 1}))
    table = ARuzBase.AjouterTable<TRuzAutorisationProfesseurMRVAvant22_0_1_1,
                                  TXiAutorisationProfesseur>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{23}))
    table =
        ARuzBase.AjouterTable<TRuzAutorisationProfesseurMRVAvant23_0_0, TXiAutorisationProfesseur>(
            APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{24}))
    table =
        ARuzBase.AjouterTable<TRuzAutorisationProfesseurMRVAvant24_0_0, TXiAutorisationProfesseur>(
            APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzAutorisationProfesseur, TXiAutorisationProfesseur>(
        APremiereVersion, ANom);
  // Looks up the in-memory table, which the manager needs, and not the stored one just added. If
  // it is absent or of another class the cast gives null, no manager is declared, and the stored
  // table is still returned.
  auto* profils = dynamic_cast<TXiAutorisationProfesseur*>(
      ARuzBase.BaseXi().GetTableFromType(TXiAutorisationProfesseur::ClasseStatique()));
  if (profils)
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiAutorisationProfesseur::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(*profils));
  return table;
}

}  // namespace calvane
