/*
 * Manages towns directly on their table, without the standard forms of the other reference
 * services. Simple edits change one field through a common helper, while find-or-create and
 * deletion group several writes in a transaction. Find-or-create tries existing towns from the
 * closest match to the loosest before adding one, and may create the department on the way. The
 * use counts read many tables and change nothing, and DeclarerProxies describes the parameters of
 * the callable methods.
 */
#include "services/referentiels/ImplServiceMrv_Ville.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/contacts/ServiceDepartement.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/Requetes_Etablissement.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/referentiels/ReportVille.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/texte/DecompositionTexte.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// Throws before anything is written, so both creation methods call it ahead of the table's Creer.
void VerifierNom(const TypeVille& AVille) {
  if (AVille.Libelle.empty())
    throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationElementImpossible>()));
}

// The number of rows of the table the question answers from; 0 without the table.
template <class X, class F>
int32_t Compter(TBaseXi& ABase, F&& AQuestion) {
  // The question runs only when the table is present. A list of rows {4, 9} gives 2, and an absent
  // table gives the same 0 as a table with no match.
  auto* table = TableDeBaseSiPresente<X>(ABase);
  return table ? static_cast<int32_t>(AQuestion(*table).size()) : 0;
}

}  // namespace

// Looks the table up from the base at each call, so the service keeps no pointer to it.
TXiVille& TServiceVille::Villes() const {
  return TableDeBase<TXiVille>(Base());
}

void TServiceVille::CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) {
  VerifierNom(AVille);
  ANumeroCree = Villes().Creer(AVille);
}

void TServiceVille::Creer(const std::string& ALibelle, uint32_t ANumeroDepartement,
                          uint32_t& ANumeroCree) {
  // Starts from the table's own new article, so the fields not set here keep the values it gives
  // them.
  TypeVille ville = Villes().NouvelArticle();
  ville.Libelle = ALibelle;
  ville.NumeroDepartement = ANumeroDepartement;
  VerifierNom(ville);
  ANumeroCree = Villes().Creer(ville);
}

// Finds a town by name and department code, completes one that has no department, or creates it.
// ANumeroCree receives the number in all these cases, not just after a creation, and stays 0 when
// the cleaned name is empty.
void TServiceVille::TrouverOuModifierOuCreerVille(const std::string& ALibelleVille,
                                                  const std::string& ACodeDepartement,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    // Both texts are cleaned before the tests, so a name that becomes empty ends the work before
    // any department is created.
    const std::string nom = SansBlancsNiControles(ALibelleVille);
    const std::string code = SansBlancsNiControles(ACodeDepartement);
    if (nom.empty()) return {};
    uint32_t departement = 0;
    if (!code.empty()) {
      departement = TableDeBase<TXiDepartement>(Base()).ChercherParCode(code);
      // An unknown code creates a department with an empty label, and its number lands in
      // departement for the searches below. This happens inside the transaction, together with the
      // town's own change.
      if (departement == 0) ServiceDe<IServiceDepartement>(*this)->Creer(code, "", departement);
    }
    auto& villes = Villes();
    // The exact pair comes first, so a town already in the right department wins over one without
    // any. With no code, departement is 0 and this looks for the town recorded under 0.
    if (const uint32_t exacte = villes.VilleDeLibelle(nom, departement); exacte != 0) {
      ANumeroCree = exacte;
      return {};
    }
    // With no code given, the name alone may settle the match. When a code is given this is
    // skipped, so a town of the same name in another department is not taken for the one asked.
    if (code.empty()) {
      if (const uint32_t seule = villes.ChercherParLibelle(nom, false); seule != 0) {
        ANumeroCree = seule;
        return {};
      }
    }
    // A town known without a department is completed, not duplicated. For example, if the code
    // leads to department 4 and town 12 has the name but department 0, town 12 gets department 4
    // and 12 is returned.
    if (const uint32_t sansDepartement = villes.ChercherParLibelle(nom, true);
        sansDepartement != 0) {
      ModifierDepartement(sansDepartement, departement);
      ANumeroCree = sansDepartement;
      return {};
    }
    // Reached when no search has matched. The member Creer checks the name again and writes the
    // new number straight into ANumeroCree.
    Creer(nom, departement, ANumeroCree);
    return {};
  });
}

void TServiceVille::ModifierLibelle(uint32_t ANumeroVille, const std::string& ALibelle) {
  ModifierChampService(*this, Villes(), ANumeroVille,
                       [&](TypeVille& AVille) { AVille.Libelle = ALibelle; });
}

// Also called by the find-or-create method, in which case the change belongs to that method's
// transaction.
void TServiceVille::ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) {
  ModifierChampService(*this, Villes(), ANumeroVille,
                       [&](TypeVille& AVille) { AVille.NumeroDepartement = ANumeroDepartement; });
}

void TServiceVille::ModifierCodeCommuneInsee(uint32_t ANumeroVille,
                                             const std::string& ACodeCommuneInsee) {
  ModifierChampService(*this, Villes(), ANumeroVille,
                       [&](TypeVille& AVille) { AVille.CodeCommuneInsee = ACodeCommuneInsee; });
}

// Existence is checked before the transaction opens. Inside it, references to the town are moved
// to 0 while its row still exists, and the row is deleted afterwards; the reverse order would
// leave rows pointing to a missing town in between.
void TServiceVille::Supprimer(uint32_t ANumeroVille) {
  Villes().VerifierArticleExiste(ANumeroVille, false);
  EnTransaction([&]() -> TRef<IResultat> {
    ReporterVille(*this, ANumeroVille, 0);
    Villes().Supprimer(ANumeroVille);
    return {};
  });
}

// Fills nine separate counts, and they can overlap: a pupil both born and living in the town adds
// 1 to ANombreElevesNaissance and 1 to ANombreEleves, so their sum is not a number of people.
bool TServiceVille::CompterUtilisations(uint32_t ANumeroVille, int32_t& ANombreElevesNaissance,
                                        int32_t& ANombreElevesGEPNaissance,
                                        int32_t& ANombreCoordonneesMemoire, int32_t& ANombreEleves,
                                        int32_t& ANombreResponsables, int32_t& ANombreProfesseurs,
                                        int32_t& ANombrePersonnels, int32_t& ANombreInspecteurs,
                                        int32_t& ANombreEtablissements) {
  TBaseXi& base = Base();
  const uint32_t ville = ANumeroVille;
  ANombreElevesNaissance =
      Compter<TXiEleve>(base, [&](TXiEleve& AT) { return AT.ElevesDeVilleNaissance(ville); });
  ANombreElevesGEPNaissance = Compter<TXiEleveGEP>(
      base, [&](TXiEleveGEP& AT) { return AT.ElevesGEPDeVilleNaissance(ville); });
  ANombreCoordonneesMemoire = Compter<TXiCoordonneesMemoire>(
      base, [&](TXiCoordonneesMemoire& AT) { return AT.CoordonneesDeVille(ville); });
  ANombreEleves = Compter<TXiEleve>(base, [&](TXiEleve& AT) { return AT.ElevesDeVille(ville); });
  ANombreResponsables = Compter<TXiResponsable>(
      base, [&](TXiResponsable& AT) { return AT.ResponsablesDeVille(ville); });
  ANombreProfesseurs =
      Compter<TXiProfesseur>(base, [&](TXiProfesseur& AT) { return AT.ProfesseursDeVille(ville); });
  ANombrePersonnels =
      Compter<TXiPersonnel>(base, [&](TXiPersonnel& AT) { return AT.PersonnelsDeVille(ville); });
  ANombreInspecteurs = Compter<TXiInspecteurPedagogique>(
      base, [&](TXiInspecteurPedagogique& AT) { return AT.InspecteursDeVille(ville); });
  // Establishments are reached through a query object and not a table, so Compter does not fit; a
  // null object gives 0 in the same way.
  const auto* etablissements = RequetesDeBaseMrv<TRequetesEtablissement>(base);
  ANombreEtablissements =
      etablissements ? static_cast<int32_t>(etablissements->EtablissementsDeVille(ville).size())
                     : 0;
  // The answer comes from the table's own test on the town. The counts above are not used in it,
  // so a caller must read them separately.
  return Villes().ArticleSupprimable(ANumeroVille);
}

// Describes to the invocation layer which parameters carry a town or a department number. A method
// added to the interface with such a parameter needs its name in the matching list. Inside this
// class the plain name Creer means the member, hence the calvane:: in front of the factory call at
// the end.
void TServiceVille::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceVille>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* villes = &Villes();
  DeclarerArticleService(description, "CreerSurModele", "AVille", RuzBase(), villes);
  for (const char* methode : {"CreerSurModele", "Creer", "TrouverOuModifierOuCreerVille"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), villes);
  for (const char* methode :
       {"ModifierLibelle", "ModifierDepartement", "ModifierCodeCommuneInsee", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroVille", RuzBase(), villes);
  // The department table may be absent, and the pointer passed on is then null, whereas the towns'
  // table is taken as present.
  const TXiClientServeur_* departements = TableDeBaseSiPresente<TXiDepartement>(Base());
  for (const char* methode : {"Creer", "ModifierDepartement"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDepartement", RuzBase(),
                                 departements);
  // The count of uses is asked by the base's own services only.
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteVille::IID));
}

}  // namespace calvane
