/*
 * Turns a parent's entry of orientation requests into row changes on the kept base.
 * AppliquerDemandesOrientationDemo reads the whole entry into TDemande values and checks each one
 * against the class, the level and, through DemandeOfferte, the offer tables. A failed check
 * returns nothing before the first write. Only then does one transaction delete, create and modify
 * the pupil's rows, through the service that ServiceOrientationsDemo keeps between calls. The
 * object that gathers the changes is set up before that transaction and asked for its packets
 * after it.
 */
#include "tools/serveurdonnees/DemandesOrientationDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EnfantsDeSaisieEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "web/listes/RequeteHttpOrientations.h"

namespace calvane {

namespace {

// The phases of the class's dates in which the families enter their requests.
constexpr int32_t KPhasePremierTour = 1;
constexpr int32_t KPhaseSecondTour = 4;
// The most requests an entry may carry, whatever the level says.
constexpr size_t KDemandesMax = 16;

// One request as the entry gives it, its rows read.
struct TDemande {
  // The rank within the round, from 1. Together with the pupil and the genre it finds the stored
  // row.
  uint32_t Ordre = 0;
  uint32_t Orientation = 0;
  // In this field and the two below, 0 means that the entry gave none. Orientation has no such
  // case: a request without one is refused.
  uint32_t Specialite = 0;
  uint32_t Option = 0;
  uint32_t Etablissement = 0;
  std::string Commentaire;
};

// The row an optional element of the request names: 0 when absent, nothing when it names none.
std::optional<uint32_t> LigneFacultative(const boost::json::object& ADemande, const char* ANom,
                                         TXiClientServeur_& ATable, TCryptageXml* ACryptage) {
  // An absent element and an unreadable one must stay apart: the first is a request without that
  // detail, the second refuses the whole entry. Returning 0 for both would quietly drop what the
  // family chose.
  if (!ADemande.contains(ANom)) return 0u;
  const uint32_t ligne =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(&ADemande, ANom), ATable, ACryptage);
  if (ligne == 0) return std::nullopt;
  return ligne;
}

// AOption is a bit position, not a mask. With AOptions at 5 (bits 0 and 2), position 2 tests 5 & 4
// and gives true, while position 1 tests 5 & 2 and gives false.
bool Avec(uint8_t AOptions, TypeOptionDemandeFamille AOption) {
  return (AOptions & (1u << AOption)) != 0;
}

// Whether the level leads to the orientation, the speciality is one of the orientation's, the
// option one of the speciality's and the establishment offers one of them.
bool DemandeOfferte(TBaseXiMrv& ABase, uint32_t ANiveau, const TDemande& ADemande) {
  bool menee = false;
  auto& orientationsNiveau = TableDeBase<TXiRelationOrientationNiveau>(ABase);
  for (const uint32_t lien : orientationsNiveau) {
    const TypeRelationOrientationNiveau& ligne = orientationsNiveau.Donnees(lien);
    menee =
        menee || (ligne.NumeroNiveau == ANiveau && ligne.NumeroOrientation == ADemande.Orientation);
  }
  if (!menee) return false;
  // A speciality's row is read only when one was given, since 0 names no row.
  if (ADemande.Specialite != 0 &&
      TableDeBase<TXiSpecialite>(ABase).Donnees(ADemande.Specialite).NumeroOrientation !=
          ADemande.Orientation)
    return false;
  auto& specialitesOptions = TableDeBase<TXiRelationSpecialiteOption>(ABase);
  // This keeps the numbers of the speciality-option links, not of the options, because the
  // establishments' table refers to the links. If option 7 belongs to speciality 3 by link 12 and
  // to speciality 4 by link 15, a request for 3 and 7 keeps 12 alone, and an establishment that
  // offers only link 15 does not count.
  std::set<uint32_t> liensOption;
  for (const uint32_t lien : specialitesOptions) {
    const TypeRelationSpecialiteOption& ligne = specialitesOptions.Donnees(lien);
    if (ADemande.Option != 0 && ligne.NumeroSpecialite == ADemande.Specialite &&
        ligne.NumeroOption == ADemande.Option)
      liensOption.insert(lien);
  }
  if (ADemande.Option != 0 && liensOption.empty()) return false;
  if (ADemande.Etablissement == 0) return true;
  // Whether a link of ALiens names the establishment with a choice AOffert takes.
  const auto offre = [&](auto& ALiens, auto AChamp, auto AOffert) {
    for (const uint32_t lien : ALiens) {
      const auto& ligne = ALiens.Donnees(lien);
      if (ligne.NumeroEtablissement == ADemande.Etablissement && AOffert(ligne.*AChamp))
        return true;
    }
    return false;
  };
  // One offer is enough, whether of the orientation, the speciality or the option. The speciality
  // is tested only when given, so that 0 cannot match a link that names none. The option needs no
  // such test: without one liensOption is empty and count gives 0.
  return offre(TableDeBase<TXiRelationOrientationEtablissement>(ABase),
               &TypeRelationOrientationEtablissement::NumeroOrientation,
               [&](uint32_t ANumero) { return ANumero == ADemande.Orientation; }) ||
         (ADemande.Specialite != 0 &&
          offre(TableDeBase<TXiRelationSpecialiteEtablissement>(ABase),
                &TypeRelationSpecialiteEtablissement::NumeroSpecialite,
                [&](uint32_t ANumero) { return ANumero == ADemande.Specialite; })) ||
         offre(TableDeBase<TXiRelationOptionEtablissement>(ABase),
               &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
               [&](uint32_t ANumero) { return liensOption.count(ANumero) != 0; });
}

// The pupils' orientation service of the kept base, as the data server runs it on its copy.
struct TServiceOrientationsDemo {
  // Its list when the base has none of its own.
  TListeProxiesServicesInvocables Liste;
  // Declared after Liste so that it is destroyed before it, members being destroyed in reverse
  // order: the service may have been made on that list.
  TRef<TServiceOrientationEleve> Orientations;
};

// Makes the service on the first call that finds the base's image, then returns the same one
// whatever ABase is, so callers must keep passing the kept base. A null result is not remembered:
// a later call tries again.
TServiceOrientationEleve* ServiceOrientationsDemo(TBaseXiMrv& ABase) {
  static TServiceOrientationsDemo services;
  if (services.Orientations) return services.Orientations.get();
  TRuzBase* image = ImageBaseDemoGardee();
  if (!image) return nullptr;
  EnregistrerServiceOrientationEleve();
  services.Orientations = TServiceInvocable::CreerService<TServiceOrientationEleve>(
      ListeServicesDemo(ABase, services.Liste), *image, ABase);
  return services.Orientations.get();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerDemandesOrientationDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  TCryptageXml* chiffre = cryptage->get();

  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const uint32_t eleve = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Eleve"),
                                            TableDeBase<TXiEleve>(*base), chiffre);
  // A parent requests the orientation of his own children only.
  if (!EnfantDuParentDeSaisieEssai(ARacine, *base, chiffre, eleve)) return std::nullopt;
  TRequetesEleve* requetesEleve = base->RequetesEleve();
  auto& classes = TableDeBase<TXiClasse>(*base);
  auto& niveaux = TableDeBase<TXiNiveau>(*base);
  const uint32_t classe = requetesEleve ? requetesEleve->ClasseDEleveSurAnnee(eleve) : 0;
  // The class and then the level must exist before their rows are read, because the round, the
  // number of requests and the details allowed all come from those two rows.
  if (!classes.ArticleExiste(classe)) return std::nullopt;
  const TypeClasse& ligneClasse = classes.Donnees(classe);
  const uint32_t niveau = ligneClasse.NumeroNiveau;
  if (!niveaux.ArticleExiste(niveau)) return std::nullopt;
  const TypeNiveau& ligneNiveau = niveaux.Donnees(niveau);

  // The round open on the entry's day, as the requests page tells it.
  TDateTime date = 0;
  if (!TJSONUtilitaire::GetDateTime(TJSONUtilitaire::GetObjet(&ARacine, "InfosSaisie"),
                                    "DateServeurHttp", true, date))
    return std::nullopt;
  const auto& annee = ParametresDeBase<TParametresAnnee>(*base);
  // Whole days are compared, so the hour of the entry does not matter: 45000.75 becomes 45000. A
  // day outside the school year is moved to its nearest end, so an entry made after the last day
  // is judged as if made on the last day.
  const TDateTime jour = std::clamp(std::floor(date), std::floor(annee.GetPremiereDate()),
                                    std::floor(annee.GetDerniereDate()));
  const int32_t phase = TRequeteHttpOrientations::Phase(ligneClasse, jour);
  if (!ligneClasse.PublierSaisieOrientations[0] ||
      (phase != KPhasePremierTour && phase != KPhaseSecondTour))
    return std::nullopt;
  // The round selects both the genre of the rows and the index into the level's settings: phase 1
  // gives index 0 and CO_DemandeFamilleT2, phase 4 gives index 1 and CO_DemandeFamilleT3. The two
  // must change together.
  const size_t tour = phase == KPhasePremierTour ? 0 : 1;
  const TypeGenreOrientation genre = tour == 0 ? CO_DemandeFamilleT2 : CO_DemandeFamilleT3;
  const uint8_t choix = ligneNiveau.OptionsDemandeFamille[tour];
  const int32_t maximum = ligneNiveau.NombreMaxDemandeFamille[tour];

  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "Demandes");
  // An empty list is valid and removes the pupil's requests of the round. A negative maximum is
  // treated as 0, so it lets only that empty list through.
  if (!liste || liste->size() > KDemandesMax ||
      static_cast<int64_t>(liste->size()) > std::max(maximum, 0))
    return std::nullopt;
  std::vector<TDemande> demandes;
  std::set<uint32_t> rangs;
  for (const boost::json::value& valeur : *liste) {
    const boost::json::object* objet = valeur.if_object();
    if (!objet) return std::nullopt;
    TDemande demande;
    // Ranks must be distinct and within 1 to the maximum, but may leave gaps: with a maximum of 3,
    // ranks 1 and 3 pass, while 1 and 1, or 4, refuse the entry. The cast to 64 bits keeps a
    // negative maximum from being compared as a huge unsigned number.
    if (!TJSONUtilitaire::GetCardinal(objet, "Ordre", demande.Ordre) || demande.Ordre == 0 ||
        static_cast<int64_t>(demande.Ordre) > maximum || !rangs.insert(demande.Ordre).second)
      return std::nullopt;
    demande.Orientation = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(objet, "Orientation"),
                                             TableDeBase<TXiOrientation>(*base), chiffre);
    const std::optional<uint32_t> specialite =
        LigneFacultative(*objet, "Specialite", TableDeBase<TXiSpecialite>(*base), chiffre);
    const std::optional<uint32_t> option =
        LigneFacultative(*objet, "Option", TableDeBase<TXiOption>(*base), chiffre);
    const std::optional<uint32_t> etablissement =
        LigneFacultative(*objet, "Etablissement", TableDeBase<TXiEtablissement>(*base), chiffre);
    if (demande.Orientation == 0 || !specialite || !option || !etablissement) return std::nullopt;
    demande.Specialite = *specialite;
    demande.Option = *option;
    demande.Etablissement = *etablissement;
    // A missing comment stays empty. One that is present but does not read within the limit
    // refuses the entry.
    if (objet->contains("Commentaire") &&
        !TJSONUtilitaire::GetString(objet, "Commentaire", KLongueurMaxCommentaireOrientationDemo,
                                    demande.Commentaire))
      return std::nullopt;
    // The family gives only what the level asks of it in this round.
    if ((demande.Specialite != 0 && !Avec(choix, ODF_AvecSpecialite)) ||
        (demande.Option != 0 && !Avec(choix, ODF_AvecOptions)) ||
        (demande.Etablissement != 0 && !Avec(choix, ODF_AvecEtablissementDAccueil)) ||
        (!demande.Commentaire.empty() && !Avec(choix, ODF_AvecCommentaireFamille)) ||
        !DemandeOfferte(*base, niveau, demande))
      return std::nullopt;
    demandes.push_back(std::move(demande));
  }

  auto& orientationsEleve = TableDeBase<TXiOrientationEleve>(*base);
  TChangementsLignesDemo lignes({&orientationsEleve});
  DansTransactionDemo(*base, [&] {
    TServiceOrientationEleve* service = ServiceOrientationsDemo(*base);
    // The lambda has no result with which to refuse, so a missing service is told by an exception.
    if (!service) throw Exception("Service des orientations absent");
    // The requests of the round whose rank is left out go first.
    for (const uint32_t numero : orientationsEleve.OrientationsDEleve(eleve)) {
      const TypeOrientationEleve& ligne = orientationsEleve.Donnees(numero);
      // Only rows of the open round's genre are removed, so those of the other round stay. With
      // ranks 1, 2 and 3 stored and 1 and 3 entered, rank 2 is deleted here and the two others are
      // modified below in their own rows.
      if (ligne.GenreOrientation == genre && rangs.count(ligne.Ordre) == 0)
        service->Supprimer(numero);
    }
    for (const TDemande& demande : demandes) {
      uint32_t numero = orientationsEleve.OrientationDEleve(eleve, genre, demande.Ordre);
      // Creer fills numero with the new row's number, so from here on a new request and a known
      // one are handled alike.
      if (numero == 0) service->Creer(eleve, genre, demande.Ordre, OSO_Internet, numero);
      // Working on a copy of the whole row keeps the fields that the entry does not carry. Details
      // left out are written as 0 or empty, which clears what an earlier entry had put there.
      TypeOrientationEleve ligne = orientationsEleve.Donnees(numero);
      ligne.NumeroOrientation = demande.Orientation;
      ligne.NumeroSpecialite = demande.Specialite;
      ligne.NumeroOption = demande.Option;
      ligne.NumeroEtablissement = demande.Etablissement;
      ligne.Commentaire = demande.Commentaire;
      ligne.OrigineSaisie = OSO_Internet;
      service->Modifier(numero, ligne);
    }
  });
  return lignes.Commandes();
}

}  // namespace calvane
