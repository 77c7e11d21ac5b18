#include "web/fichiers/MrvGlossaireOngletInternet.h"

#include <vector>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {
namespace {

struct TLibelleOnglet {
  uint32_t Onglet;
  TChaineRessource Texte;
};

// The tabs that have a label; the others (retired or without a page of their own) have none.
constexpr TLibelleOnglet KLibellesOnglets[] = {
    {2, {"MrvGlossaireOngletInternet_SOnglet2", 74202, "Vie de l'établissement"}},
    {3, {"MrvGlossaireOngletInternet_SOnglet3", 74203, "Notes"}},
    {4, {"MrvGlossaireOngletInternet_SOnglet4", 74204, "Bulletins"}},
    {5, {"MrvGlossaireOngletInternet_SOnglet5", 74205, "Vie scolaire"}},
    {6, {"MrvGlossaireOngletInternet_SOnglet6", 74206, "Mes données"}},
    {7, {"MrvGlossaireOngletInternet_SOnglet7", 74207, "Accueil"}},
    {8, {"MrvGlossaireOngletInternet_SOnglet8", 74208, "Actualités"}},
    {9, {"MrvGlossaireOngletInternet_SOnglet9", 74209, "Agenda"}},
    {10, {"MrvGlossaireOngletInternet_SOnglet10", 74210, "Menu de la cantine"}},
    {11, {"MrvGlossaireOngletInternet_SOnglet11", 74211, "Vacances"}},
    {12, {"MrvGlossaireOngletInternet_SOnglet12", 74212, "Relevé de notes"}},
    {13, {"MrvGlossaireOngletInternet_SOnglet13", 74213, "Bulletin de l'élève"}},
    {14, {"MrvGlossaireOngletInternet_SOnglet14", 74214, "Liste des orientations"}},
    {15, {"MrvGlossaireOngletInternet_SOnglet15", 74215, "Voeux et décisions"}},
    {16, {"MrvGlossaireOngletInternet_SOnglet16", 74216, "Emploi du temps"}},
    {17, {"MrvGlossaireOngletInternet_SOnglet17", 74217, "Cahier de textes"}},
    {18, {"MrvGlossaireOngletInternet_SOnglet18", 74218, "Remplacements"}},
    {19, {"MrvGlossaireOngletInternet_SOnglet19", 74219, "Absences ..."}},
    {20, {"MrvGlossaireOngletInternet_SOnglet20", 74220, "Dossier de la vie scolaire"}},
    {21, {"MrvGlossaireOngletInternet_SOnglet21", 74221, "Compte"}},
    {22, {"MrvGlossaireOngletInternet_SOnglet22", 74222, "Compte enfant"}},
    {23, {"MrvGlossaireOngletInternet_SOnglet23", 74223, "Saisie"}},
    {25, {"MrvGlossaireOngletInternet_SOnglet25", 74225, "Appréciations professeurs"}},
    {27, {"MrvGlossaireOngletInternet_SOnglet27", 74227, "Appréciations générales"}},
    {28, {"MrvGlossaireOngletInternet_SOnglet28", 74228, "Saisie"}},
    {29, {"MrvGlossaireOngletInternet_SOnglet29", 74229, "Feuille d'appel"}},
    {30, {"MrvGlossaireOngletInternet_SOnglet30", 74230, "Appréciation du relevé"}},
    {32, {"MrvGlossaireOngletInternet_SOnglet32", 74232, "Options générales"}},
    {34, {"MrvGlossaireOngletInternet_SOnglet34", 74234, "Fiche brevet"}},
    {35, {"MrvGlossaireOngletInternet_SOnglet35", 74235, "Gadget Windows"}},
    {36, {"MrvGlossaireOngletInternet_SOnglet36", 74236, "Informations médicales"}},
    {37, {"MrvGlossaireOngletInternet_SOnglet37", 74237, "Equipe pédagogique"}},
    {38, {"MrvGlossaireOngletInternet_SOnglet38", 74238, "Graphique"}},
    {39, {"MrvGlossaireOngletInternet_SOnglet39", 74239, "Résultats"}},
    {40, {"MrvGlossaireOngletInternet_SOnglet40", 74240, "Orientations"}},
    {41, {"MrvGlossaireOngletInternet_SOnglet41", 74241, "Conseil de classe"}},
    {42, {"MrvGlossaireOngletInternet_SOnglet42", 74242, "Fiche de stage"}},
    {43, {"MrvGlossaireOngletInternet_SOnglet43", 74243, "Absences"}},
    {44, {"MrvGlossaireOngletInternet_SOnglet44", 74244, "Suivi pluriannuel"}},
    {45, {"MrvGlossaireOngletInternet_SOnglet45", 74245, "Compétences"}},
    {46, {"MrvGlossaireOngletInternet_SOnglet46", 74246, "Choix de la langue vivante"}},
    {49, {"MrvGlossaireOngletInternet_SOnglet49", 74249, "Informations personnelles"}},
    {50, {"MrvGlossaireOngletInternet_SOnglet50", 74250, "B2i"}},
    {51, {"MrvGlossaireOngletInternet_SOnglet51", 74251, "Validation du B2i"}},
    {52, {"MrvGlossaireOngletInternet_SOnglet52", 74252, "Stage"}},
    {53, {"MrvGlossaireOngletInternet_SOnglet53", 74253, "Saisie des appréciations"}},
    {55, {"MrvGlossaireOngletInternet_SOnglet55", 74255, "Compétences/B2i"}},
    {56, {"MrvGlossaireOngletInternet_SOnglet56", 74256, "Saisie des évaluations"}},
    {57, {"MrvGlossaireOngletInternet_SOnglet57", 74257, "Brevet"}},
    {58, {"MrvGlossaireOngletInternet_SOnglet58", 74258, "Personnel de l'établissement"}},
    {59, {"MrvGlossaireOngletInternet_SOnglet59", 74259, "Emploi du temps"}},
    {60, {"MrvGlossaireOngletInternet_SOnglet60", 74260, "Classes / élèves"}},
    {61, {"MrvGlossaireOngletInternet_SOnglet61", 74261, "Cahier de textes"}},
    {62, {"MrvGlossaireOngletInternet_SOnglet62", 74262, "Cahier de textes"}},
    {64, {"MrvGlossaireOngletInternet_SOnglet64", 74264, "Tableau des moyennes par classe"}},
    {65, {"MrvGlossaireOngletInternet_SOnglet65", 74265, "Liste des évaluations"}},
    {66, {"MrvGlossaireOngletInternet_SOnglet66", 74266, "Administratif"}},
    {67, {"MrvGlossaireOngletInternet_SOnglet67", 74267, "Anciennes évaluations"}},
    {68, {"MrvGlossaireOngletInternet_SOnglet68", 74268, "Liste des punitions programmées"}},
    {69, {"MrvGlossaireOngletInternet_SOnglet69", 74269, "Mon entreprise"}},
    {70, {"MrvGlossaireOngletInternet_SOnglet70", 74270, "Bilan par classe"}},
    {71, {"MrvGlossaireOngletInternet_SOnglet71", 74271, "Définition des progressions"}},
    {72, {"MrvGlossaireOngletInternet_SOnglet72", 74272, "Liste des dispenses"}},
    {73, {"MrvGlossaireOngletInternet_SOnglet73", 74273, "Liste des absences et retards"}},
    {74, {"MrvGlossaireOngletInternet_SOnglet74", 74274, "Suivi des absences et retards"}},
    {75, {"MrvGlossaireOngletInternet_SOnglet75", 74275, "Affectation des progressions"}},
    {77, {"MrvGlossaireOngletInternet_SOnglet77", 74277, "Mes classes"}},
    {78, {"MrvGlossaireOngletInternet_SOnglet78", 74278, "Carnet de correspondance"}},
    {79, {"MrvGlossaireOngletInternet_SOnglet79", 74279, "Nathan > i-Manuels"}},
    {81, {"MrvGlossaireOngletInternet_SOnglet81", 74281, "Salles"}},
    {82, {"MrvGlossaireOngletInternet_SOnglet82", 74282, "Trombinoscope"}},
    {83, {"MrvGlossaireOngletInternet_SOnglet83", 74283, "Livret scolaire"}},
    {84, {"MrvGlossaireOngletInternet_SOnglet84", 74284, "Exercices"}},
    {85, {"MrvGlossaireOngletInternet_SOnglet85", 74285, "Mes exercices"}},
    {86, {"MrvGlossaireOngletInternet_SOnglet86", 74286, "Bibliothèque de l'établissement"}},
    {87, {"MrvGlossaireOngletInternet_SOnglet87", 74287, "Répondre aux exercices"}},
    {88, {"MrvGlossaireOngletInternet_SOnglet88", 74288, "Travail à faire"}},
    {89, {"MrvGlossaireOngletInternet_SOnglet89", 74289, "Contenu des cours"}},
    {90, {"MrvGlossaireOngletInternet_SOnglet90", 74290, "Rencontres Parents/Professeurs"}},
    {91, {"MrvGlossaireOngletInternet_SOnglet91", 74291, "Indisponibilités"}},
    {92, {"MrvGlossaireOngletInternet_SOnglet92", 74292, "Desiderata"}},
    {93, {"MrvGlossaireOngletInternet_SOnglet93", 74293, "Recherche des créneaux libres"}},
    {94, {"MrvGlossaireOngletInternet_SOnglet94", 74294, "Planning"}},
    {95, {"MrvGlossaireOngletInternet_SOnglet95", 74295, "Exercices pour réviser"}},
    {96, {"MrvGlossaireOngletInternet_SOnglet96", 74296, "Bibliothèque Nathan"}},
    {97, {"MrvGlossaireOngletInternet_SOnglet97", 74297, "Professeurs"}},
};

// The tabs whose label differs in one space (1 teachers, 2 parents, 13 school life).
struct TLibelleOngletEspace {
  uint32_t Onglet;
  uint32_t GenreEspace;
  TChaineRessource Texte;
};

constexpr TLibelleOngletEspace KLibellesOngletsParEspace[] = {
    {16, 1, {"MrvGlossaireOngletInternet_SOnglet16Espace1", 74300, "Personnel"}},
    {17, 1, {"MrvGlossaireOngletInternet_SOnglet17Espace1", 74301, "Récapitulatif"}},
    {21, 2, {"MrvGlossaireOngletInternet_SOnglet21Espace2", 74302, "Compte parent"}},
    {34, 1, {"MrvGlossaireOngletInternet_SOnglet34Espace1", 74303, "Fiche"}},
    {45, 1, {"MrvGlossaireOngletInternet_SOnglet45Espace1", 74304, "Validation"}},
    {50, 1, {"MrvGlossaireOngletInternet_SOnglet50Espace1", 74305, "Feuille de position B2i"}},
    {62, 1, {"MrvGlossaireOngletInternet_SOnglet62Espace1", 74306, "Par classe"}},
    {62,
     13,
     {"MrvGlossaireOngletInternet_SOnglet62Espace13", 74307, "Charge de travail des classes"}},
};

constexpr TChaineRessource KLibelleImpressionEmploiDuTemps{
    "MrvGlossaireOngletInternet_SImpressionEmploiDuTemps", 74320, "Emploi du temps"};

}  // namespace

std::string GetLibelleOnglet(uint32_t AGenreOnglet, uint32_t AGenreEspace) {
  const uint32_t onglet = AGenreOnglet % 128;
  for (const TLibelleOngletEspace& libelle : KLibellesOngletsParEspace)
    if (libelle.Onglet == onglet && libelle.GenreEspace == AGenreEspace)
      return ChaineRessource(libelle.Texte);
  for (const TLibelleOnglet& libelle : KLibellesOnglets)
    if (libelle.Onglet == onglet) return ChaineRessource(libelle.Texte);
  return {};
}

std::string GetLibelleImpressionOnglet(uint32_t AGenreOnglet) {
  return AGenreOnglet == 16 || AGenreOnglet == 60 ? ChaineRessource(KLibelleImpressionEmploiDuTemps)
                                                  : std::string();
}

void EnregistrerMrvGlossaireOngletInternet() {
  std::vector<TChaineRessource> chaines;
  for (const TLibelleOnglet& libelle : KLibellesOnglets) chaines.push_back(libelle.Texte);
  for (const TLibelleOngletEspace& libelle : KLibellesOngletsParEspace)
    chaines.push_back(libelle.Texte);
  chaines.push_back(KLibelleImpressionEmploiDuTemps);
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
