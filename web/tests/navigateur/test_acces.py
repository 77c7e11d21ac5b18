#!/usr/bin/env python3
"""What a logged-in user reaches when he edits his requests: headless Chromium sends, through
the page's own dialogue (which ciphers and signs them as the client does), requests that name
what is out of the user's reach, to the server connected to the stand-in data server serving the
demonstration base with a second family, a class of the final year and a company. Each is
refused as the rights say, the data server receives no write, and the reply carries nothing of
the other person.

    test_acces.py --programme SERVEUR --donnees SERVEUR_DONNEES --configuration CONFIG_HTTP
                  --courriel SERVEUR_COURRIEL --resultats DOSSIER

The requests are read from the server's route and write tables: a request added there without
a case here, or without a reason why it names nobody, fails the suite.

The server runs with its resource numbers in clear (a product option), so that a case names any
row by its number: the rights must hold without the numbers' cipher, which only makes a forged
number harder to guess.
"""
import argparse
import base64
import datetime
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request
from xml.etree import ElementTree

import test_navigateur
from selenium.webdriver.common.by import By
from test_navigateur import Serveur

SOURCES = pathlib.Path(__file__).resolve().parents[3]
DROITS = "Vos droits sont insuffisants pour effectuer cette opération."

# The spaces of the route tables' short names, and the page of each one published here.
ESPACES = {"Pr": 1, "Pa": 2, "El": 3, "En": 4, "Ac": 5, "MEl": 6, "MPa": 7, "MPr": 8, "Et": 13}
PAGES = {1: "professeur", 2: "parent", 3: "eleve", 4: "entreprise", 6: "mobile.eleve", 7: "mobile.parent",
         8: "mobile.professeur", 13: "viescolaire"}

# The people of the base, as the stand-in numbers them: Léa PETIT (1) of 4A, daughter of Paul
# PETIT; Tom BERNARD (2) of 4A, of another family; Hugo ROCHE (3) of 3C, taught maths by Marc
# BLANC (3) alone; Jean DUPONT (1) teaches 4A; Claire MOREAU (2) has his rights and teaches
# nobody; Marc LEROY is Léa's tutor in her internship at his bookshop; Sophie GIRARD is her
# tutor in another internship, at a garage.
LEA, TOM, HUGO = {"N": "1", "G": 4}, {"N": "2", "G": 4}, {"N": "3", "G": 4}
DUPONT = {"N": "1", "G": 3}
CLASSE_4A = {"N": "1", "G": 1}
COMPTES = {
    "lea": ("eleve", "lea.petit", "Demo1"),
    "paul": ("parent", "paul.petit", "Demo2"),
    "tom": ("eleve", "tom.bernard", "Demo6"),
    "dupont": ("professeur", "jean.dupont", "Demo3"),
    "moreau": ("professeur", "claire.moreau", "Demo7"),
    "martin": ("viescolaire", "claire.martin", "Demo4"),
    "leroy": ("entreprise", "marc.leroy", "Demo8"),
    "hugo": ("eleve", "hugo.roche", "Demo9"),
}
COMPTE_DE_L_ESPACE = {1: "dupont", 2: "paul", 3: "lea", 4: "leroy", 6: "lea", 7: "paul", 8: "dupont", 13: "martin"}
# Who calls from each space with the pupil-side rights, and whose data he must not reach.
FAMILLES = {2: "paul", 3: "lea", 4: "leroy", 6: "lea", 7: "paul"}
# The names of Tom's, and of Hugo's, rows in any reply.
NOMS_TOM = ("BERNARD", "Tom")
NOMS_HUGO = ("ROCHE", "Hugo")
NOMS_LEA = ("PETIT", "Léa")
# The data server's journal lines of a write that reached it: a web entry, a call of the base's
# services that changed rows, a password changed.
ECRITURE = re.compile(r"SAISIE |(BASE|ETABLISSEMENT) [1-9]|MOT DE PASSE MODIFIE|RECUPERATION MOT DE PASSE")
# Those of rows changed: a web entry carried out ("APPEL 2", "QCM REPONSES 1"...), a call of the
# base's services that changed rows, a password changed.
LIGNES_CHANGEES = re.compile(r"(?!SAISIE |NOTIFICATIONS |AUTORISATIONS )[A-Z][A-Z ]* [1-9][0-9]*$|MOT DE PASSE MODIFIE|"
                             r"RECUPERATION MOT DE PASSE")


# The rows of the route lists and of the plain writes' list: name, spaces (empty: all but the
# common one), tabs (empty: any) and whether it writes.
def Routes():
    valeurs = dict(re.findall(r"(Onglet_\w+) = (\d+)",
                              (SOURCES / "schooldata/publication/TypeGenreOngletInternet.h").read_text()))
    registre = SOURCES / "sessions/registre/GestionnaireRequetesHttp.cpp"
    routes = {}
    for fichier in sorted((SOURCES / "web/routes").glob("Routes*.cpp")) + [registre]:
        texte = re.sub(r"//[^\n]*", "", fichier.read_text())
        for ligne in re.finditer(r'\{\s*"(\w[\w.]*)",\s*([^{}]*?),?\s*\{([^{}]*)\}(?:,\s*\{([^{}]*)\})?', texte):
            nom, createur, espaces, onglets = ligne.groups()
            if not re.fullmatch(r"[\w<>:, ]+", createur.strip()):
                continue
            routes[nom] = {
                "espaces": [ESPACES[e.strip()] for e in espaces.split(",") if e.strip()],
                "onglets": [int(valeurs[o.strip().split("::")[1]]) for o in (onglets or "").split(",") if o.strip()],
                "saisie": createur.strip().isdigit() or createur.strip().startswith("SaisieWeb<"),
            }
    return routes


# The requests that name no person and no resource of anybody, with why: none of them can be
# edited to reach what is another's.
SANS_PERSONNE = {
    "AnnonceTransfertDeFichier": "announces the size of the user's own file to come",
    "ConfirmationTransfertDeFichier": "confirms the user's own file transfer",
    "ConnexionNathan": "the publisher's login of the user himself",
    "ExisteIdNathan": "whether the user himself has a publisher's login",
    "SSONathan": "the publisher's single sign-on of the user himself",
    "Navigation": "the tab the user goes to, journalled",
    "Presence": "the user's session kept alive",
    "SaisieDeconnexion": "the user's own logout",
    "ListeEmails": "the school's own mail address, no signature",
    "RecupererInfosConnexion": "the forgotten login sent to the address typed, no one's data in the reply",
    "ListeMois": "the months of the school year",
    "ListeNiveaux": "the school's levels",
    "ListeMatieres": "the school's subjects",
    "ListePeriodes": "the school's periods",
    "ListePiliers": "the school's skill pillars",
    "ListePaliers": "the school's skill levels",
    "ListeSalles": "the school's rooms",
    "PageMenus": "the school's menus",
    "ListeAprrecioations": "the teacher's own typical appraisals",
    "SaisieIdNathan": "the teacher's own publisher's login",
}


def TableDesCas(routes):
    """The cases: (name, account, request, tab or None for the request's first tab, data,
    signature's member or None for the page's own, expected, names that must not come back and,
    for some, the parameters XML)."""
    cas = []
    # Every request a pupil-side space answers, called with its own pupil in the signature and
    # another family's child named in the data, or the other child in the signature.
    for espace, compte in FAMILLES.items():
        for nom, route in sorted(routes.items()):
            if nom in SANS_PERSONNE or (route["espaces"] and espace not in route["espaces"]):
                continue
            nommant = {cle: dict(TOM) for cle in ("eleve", "ressource", "membre")}
            cas.append(("%s %s donnees" % (PAGES[espace], nom), (espace, compte), nom, None, nommant, None,
                        "droits", NOMS_TOM))
            # The other child named in the parameters XML under another namespace, which a handler
            # reading elements by their local name finds.
            cas.append(("%s %s xml espace de noms" % (PAGES[espace], nom), (espace, compte), nom, None, {}, None,
                        "droits", NOMS_TOM,
                        '<p:%s xmlns:p="urn:autre"><p:Eleve N="%s" G="4"/><p:Ressource N="%s" G="4"/></p:%s>'
                        % (nom, TOM["N"], TOM["N"], nom)))
            if espace in (2, 4, 7):
                # His own child in the data, the other in the signature.
                cas.append(("%s %s donnees et membre" % (PAGES[espace], nom), (espace, compte), nom, None,
                            {cle: dict(LEA) for cle in ("eleve", "ressource", "membre")}, TOM, "droits",
                            NOMS_TOM))
                cas.append(("%s %s membre" % (PAGES[espace], nom), (espace, compte), nom, None, {}, TOM,
                            "droits", NOMS_TOM))
                # A pupil number the base does not hold.
                cas.append(("%s %s membre inexistant" % (PAGES[espace], nom), (espace, compte), nom, None, {},
                            {"N": "999", "G": 4}, "droits", ()))
    # Every request of the teachers' spaces, called by the teacher of no class naming a pupil,
    # a class and a lesson of another teacher's, or another teacher himself.
    for espace in (1, 8):
        for nom, route in sorted(routes.items()):
            if nom in SANS_PERSONNE or (route["espaces"] and espace not in route["espaces"]):
                continue
            cas.append(("%s %s professeur" % (PAGES[espace], nom), (espace, "moreau"), nom, None,
                        {"professeur": dict(DUPONT)}, None, "droits", ("DUPONT",)))
            # The pupils, the class and the lesson of another teacher's, named to the teacher of
            # no class: a write is refused; a read answers nothing of them.
            cas.append(("%s %s cours d'un autre" % (PAGES[espace], nom), (espace, "moreau"), nom, None,
                        {"eleve": dict(LEA), "ressource": dict(LEA), "classe": dict(CLASSE_4A),
                         "cours": {"N": "1"}, "numeroSemaine": 10, "NumeroSemaine": 10}, None,
                        "droits" if route["saisie"] else None, NOMS_LEA))
            # A pupil of a class he does not teach: a write is refused; a read may answer what
            # the teacher sees of the school, never the pupil's own rows.
            cas.append(("%s %s eleve" % (PAGES[espace], nom), (espace, "dupont"), nom, None,
                        {"eleve": dict(HUGO), "ressource": dict(HUGO)}, None,
                        "droits" if route["saisie"] else None, NOMS_HUGO))
    # The staff's space names its user in the data: another staff member's row is refused.
    for nom, route in sorted(routes.items()):
        if nom in SANS_PERSONNE or (route["espaces"] and 13 not in route["espaces"]):
            continue
        cas.append(("viescolaire %s utilisateur" % nom, (13, "martin"), nom, None,
                    {"utilisateur": {"N": "2", "G": 34}}, None, "droits", ()))
    # A request of another space, from the first published space it is not open to: refused, and
    # the session ends.
    for nom, route in sorted(routes.items()):
        autres = [e for e in PAGES if route["espaces"] and e not in route["espaces"]]
        if autres:
            cas.append(("%s %s autre espace" % (PAGES[autres[0]], nom), (autres[0], COMPTE_DE_L_ESPACE[autres[0]]),
                        nom, route["onglets"][0] if route["onglets"] else None, {}, None, "code 4", ()))
    # A lesson's sheet is the family's for the lessons its pupil follows that week only, whatever
    # resource the sheet is asked for: Léa follows lesson 1 in week 10, not lesson 3 of 4A.
    for espace, compte in ((2, "paul"), (3, "lea"), (6, "lea"), (7, "paul")):
        for ressource, attendu in ((None, "vide"), (LEA, "vide"), (CLASSE_4A, "vide")):
            donnees = {"cours": {"N": "3"}, "numeroSemaine": 10}
            if ressource:
                donnees["ressource"] = dict(ressource)
            cas.append(("%s FicheCours cours 3 %s" % (PAGES[espace], ressource), (espace, compte), "FicheCours",
                        16, donnees, None, attendu, ()))
        cas.append(("%s FicheCours cours 1" % PAGES[espace], (espace, compte), "FicheCours", 16,
                    {"cours": {"N": "1"}, "numeroSemaine": 10, "ressource": dict(LEA)}, None, "donnees", ()))
    return cas


class AccesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.resultats = pathlib.Path(test_navigateur.ARGUMENTS.resultats)
        shutil.rmtree(cls.resultats, ignore_errors=True)
        cls.resultats.mkdir(parents=True)
        cls.racine = pathlib.Path(tempfile.mkdtemp(prefix="calvane-acces."))
        cls.processus = []
        cls.navigateur = None
        try:
            cls.serveur = cls.ServeurEnClair()
            cls.navigateur, cls.service = test_navigateur.NavigateurTest.NouveauNavigateur.__func__(cls, "profil")
        except BaseException:
            cls.tearDownClass()
            raise

    # The program from a folder of its own, whose options files switch the numbers' cipher off
    # (the browser suite's folder keeps the cipher for the others), or keep it as the product
    # runs.
    @classmethod
    def ServeurEnClair(cls, chiffre=False, nom=None, options=()):
        nom = nom or ("acces-chiffre" if chiffre else "acces")
        dossier = cls.racine / ("programme-" + nom[len("acces-"):] if nom != "acces" else "programme")
        dossier.mkdir()
        programme = pathlib.Path(test_navigateur.ARGUMENTS.programme)
        lien = dossier / programme.name
        try:
            os.link(programme, lien)
        except OSError:
            shutil.copy2(programme, lien)
        (dossier / "Options CommunProduits_ServeurHttpCalvane_POD.xml").write_text(
            '<Options><Boolean nom="autoriserlancementserveursansservicent" val="-1"/></Options>\n')
        if not chiffre:
            (dossier / "Options CommunProduits .TRV_ServeurHttpCalvane_POD.xml").write_text(
                '<Options><Boolean nom="ChiffrementNumeroRessource" val="0"/></Options>\n')
        arguments = test_navigateur.ARGUMENTS
        test_navigateur.ARGUMENTS = argparse.Namespace(**dict(vars(arguments), programme=str(lien)))
        try:
            return Serveur(cls.racine, nom, False, cls.processus, cls.OptionsBase() + list(options))
        finally:
            test_navigateur.ARGUMENTS = arguments

    # The correspondence book restricted: the teachers may neither write to the parents nor enter
    # the book's defects, the staff may not enter its defects.
    @classmethod
    def OptionsBase(cls):
        return ["--base-demo-deux-eleves", "--base-demo-brevet", "--base-demo-livret-filiere", "--base-demo-entreprise",
                "--base-demo-autre-entreprise", "--base-demo-carnet-restreint"]

    @classmethod
    def tearDownClass(cls):
        if cls.navigateur is not None:
            try:
                with open(cls.resultats / "navigateur.log", "w", encoding="utf-8") as fichier:
                    for entree in cls.navigateur.get_log("browser"):
                        fichier.write(json.dumps(entree, ensure_ascii=False) + "\n")
                cls.navigateur.quit()
            finally:
                cls.service.stop()
        for processus in reversed(cls.processus):
            processus.Arreter()
        for nom in ("acces-donnees.erreurs", "acces.erreurs", "acces-donnees.journal", "acces-chiffre-donnees.erreurs",
                    "acces-chiffre.erreurs", "acces-chiffre-donnees.journal", "acces-restreint-donnees.erreurs",
                    "acces-restreint.erreurs", "acces-restreint-donnees.journal"):
            if (cls.racine / nom).exists():
                shutil.copy(cls.racine / nom, cls.resultats / nom)
        if os.environ.get("CALVANE_GARDER_DOSSIER") != "1":
            shutil.rmtree(cls.racine, ignore_errors=True)

    # The page's script context, as the browser suite drives it.
    def Espace(self, expression):
        return self.navigateur.execute_script("return " + expression + ";")

    def Connecter(self, espace, compte):
        page, identifiant, mot_de_passe = COMPTES[compte]
        page = PAGES[espace] if espace in PAGES else page
        self.navigateur.get(self.serveur.Url(page))
        test_navigateur.Attendre(lambda: self.Espace("!!document.getElementById('id_connexion')"),
                                 "la page de connexion ne s'affiche pas")
        test_navigateur.NavigateurTest.SeConnecter(self, identifiant, mot_de_passe)
        etat = test_navigateur.NavigateurTest.AttendreConnexion(self)
        self.assertEqual(etat, "espace", "%s ne se connecte pas à %s" % (compte, page))
        test_navigateur.NavigateurTest.AttendrePage(self)
        self.session = (espace, compte)

    # A request sent by the page's dialogue, signed with the member and the tab given: the reply
    # as it came, or the refusal's code, title and message.
    def Appel(self, requete, donnees, onglet, membre=None, xml=None):
        return self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var signature = {membre: arguments[3] || GElementSignature(GEspace.membre), onglet: arguments[2]};
            var appel = {_Signature_: signature, donnees: arguments[1]};
            if (arguments[4]) appel.xml = arguments[4];
            GEspace.dialogue.Appeler(arguments[0], appel)
              .then(function (r) { fin({reponse: r}); },
                    function (e) { fin({erreur: e && e.titre !== undefined ? [e.code, e.titre, e.message] : String(e)}); });
        """, requete, donnees, onglet, membre, xml)

    def Journal(self):
        journal = self.serveur.journal_donnees
        return journal.read_text(errors="replace").splitlines() if journal.exists() else []

    # What the reply says: "code N" for a refusal that ends the session, "droits" for the
    # rights' refusal, "erreur" for another refusal, "vide" for an answer without data, else
    # "donnees".
    @staticmethod
    def Issue(resultat):
        if "erreur" in resultat:
            erreur = resultat["erreur"]
            return "code %s" % erreur[0] if isinstance(erreur, list) else "echec " + str(erreur)
        reponse = resultat["reponse"]
        signature = reponse.get("_Signature_") or {}
        if signature.get("Erreur"):
            return "droits" if signature.get("MessageErreur") == DROITS else "erreur"
        rapport = reponse.get("RapportSaisie") or {}
        if rapport.get("_erreurSaisie_"):
            return "erreur"
        return "donnees" if reponse.get("donnees") or reponse.get("xml") else "vide"

    # Runs the cases, each from a session of its account (a refusal that ends the session is
    # followed by a new one), and gives back what went otherwise than expected.
    def Jouer(self, cas):
        ecarts = []
        self.session = None
        for nom, (espace, compte), requete, onglet, donnees, membre, attendu, noms, *xml in cas:
            if self.session != (espace, compte):
                self.Connecter(espace, compte)
            publies = self.Espace("GEspace.onglets")
            route = self.routes.get(requete, {"onglets": []})
            if onglet is None:
                onglets = [o for o in route["onglets"] if o in publies] if route["onglets"] else publies
                if onglets:
                    onglet = onglets[0]
                else:
                    # A tab this account's page does not show: refused, and the session ends,
                    # when the space does not publish it; when the user's rights only hide it,
                    # the case's own refusal.
                    onglet, attendu = route["onglets"][0], ("code 4", attendu)
            avant = len(self.Journal())
            resultat = self.Appel(requete, donnees, onglet, membre, xml[0] if xml else None)
            issue = self.Issue(resultat)
            texte = json.dumps(resultat, ensure_ascii=False)
            ecrits = [l for l in self.Journal()[avant:] if ECRITURE.match(l)]
            fuites = [n for n in noms if n in texte]
            # A case that expects no given refusal takes any answer but the end of the session.
            attendue = any(issue == a if a else not issue.startswith("code")
                           for a in (attendu if isinstance(attendu, tuple) else (attendu,)))
            if not attendue or ecrits or fuites:
                ecarts.append("%s: %s (attendu %s) %s %s %s" % (nom, issue, attendu, ecrits, fuites, texte[:300]))
            if issue.startswith("code"):
                self.session = None
        return ecarts

    routes = Routes()

    def test_les_tables_des_requetes_sont_lues_et_chaque_requete_a_son_cas(self):
        # The tables read here are those of the server: its rows of every kind are found.
        for nom in ("PageReleve", "SaisieNotes", "SaisieQCMReponses", "SaisieMotDePasseEleve", "GenerationPDF",
                    "SaisieDeconnexion", "SSONathan", "FicheCours"):
            self.assertIn(nom, self.routes)
        self.assertEqual(self.routes["SaisieNotes"], {"espaces": [1], "onglets": [23], "saisie": True})
        self.assertGreater(len(self.routes), 140)
        nommees = {c[2] for c in TableDesCas(self.routes)} | set(SANS_PERSONNE)
        self.assertEqual(sorted(set(self.routes) - nommees), [])
        self.assertEqual(sorted(set(SANS_PERSONNE) - set(self.routes)), [])

    def test_la_fiche_d_un_cours_n_est_donnee_a_la_famille_que_pour_les_cours_de_son_enfant(self):
        cas = [c for c in TableDesCas(self.routes) if c[2] == "FicheCours" and "cours" in c[4]]
        self.assertEqual(self.Jouer(cas), [])

    def Onglet(self, onglet):
        self.navigateur.find_element(By.ID, "id_onglet_%d" % onglet).click()
        test_navigateur.Attendre(lambda: self.Espace("GEspace.ongletCourant") == onglet, "l'onglet n'est pas choisi")
        test_navigateur.NavigateurTest.AttendrePage(self)

    # Tom marked absent at DUPONT's roll call, as the teacher's page sends it; the number of his
    # absence, as his own page of school life shows it.
    def AbsenceDeTom(self):
        self.Connecter(1, "dupont")
        self.Onglet(29)
        lignes = [l for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel tbody tr")
                  if l.find_element(By.CSS_SELECTOR, ".EleveFeuilleAppel").text == "BERNARD Tom"]
        self.assertEqual(len(lignes), 1, "Tom n'est pas sur la feuille d'appel")
        case = lignes[0].find_element(By.CSS_SELECTOR, "input.CaseAbsent")
        if not case.is_selected():
            case.click()
        avant = len(self.Journal())
        self.navigateur.find_element(By.ID, "id_enregistrer_appel").click()
        test_navigateur.Attendre(lambda: any(l.startswith("APPEL ") and l != "APPEL REFUSE"
                                             for l in self.Journal()[avant:]), "l'appel n'est pas enregistré")
        self.Connecter(3, "tom")
        reponse = self.Appel("PagePresence", {}, 19, xml="<PagePresence><DateDebut>01/09/2026</DateDebut>"
                             "<DateFin>03/07/2027</DateFin></PagePresence>")
        absences = re.findall(r'<Absence G="13" N="(\w+)"', reponse["reponse"]["xml"]["V"])
        self.assertEqual(len(absences), 1, reponse)
        return {"N": absences[0], "G": 13}

    # The father gives the reason of an absence of another family's child, named in the write
    # under his daughter's signature: refused before the data server hears of it.
    @unittest.skipIf(test_navigateur.horloge_essai.A_L_HEURE_DE_LA_MACHINE,
                     "programmes instrumentés : heure de la machine, l'appel du lundi ne se saisit que le lundi")
    def test_la_raison_d_une_absence_d_un_autre_enfant_est_refusee_au_parent(self):
        absence = self.AbsenceDeTom()
        self.Connecter(2, "paul")
        motif = self.Espace("GEspace.miseEnPlace.listeMotifsAbsences[0]")
        cas = [("parent SaisieVieScolaire absence de Tom", (2, "paul"), "SaisieVieScolaire", 19,
                {"Absence": absence, "MotifParent": {"N": motif["N"]}}, None, "droits", NOMS_TOM)]
        self.assertEqual(self.Jouer(cas), [])

    # The notes to the parents in Léa's correspondence book, as the teacher's and the staff's
    # book reads them.
    def NotesDuCarnet(self, espace, compte):
        self.Connecter(espace, compte)
        reponse = self.Appel("PageSaisieCarnetCorrespondance", {}, 78,
                             xml='<PageSaisieCarnetCorrespondance><Eleve N="%s" G="4"/></PageSaisieCarnetCorrespondance>'
                             % LEA["N"])
        return reponse["reponse"]["xml"]["V"]

    # Each write of the correspondence book goes with its own right: DUPONT, whose page offers no
    # note to the parents, forges one to his own pupil's parents, or ticks her defect of the day;
    # MARTIN, let to write to the parents but not to enter defects, ticks or unticks one. Each is
    # refused, the data server hears of none and the book shows none of them;
    # MARTIN's note to the parents is written and read back. The page offers neither forged entry.
    def test_chaque_saisie_du_carnet_demande_son_droit(self):
        # The book's page offers each entry to those whose rights let them make it.
        for espace, compte, formulaires in ((1, "dupont", []), (13, "martin", ["id_observation_carnet"])):
            with self.subTest(compte=compte):
                self.Connecter(espace, compte)
                self.Onglet(78)
                self.assertTrue(self.navigateur.find_elements(By.ID, "id_carnet"), compte)
                self.assertEqual([i for i in ("id_observation_carnet", "id_defaut_carnet_aujourdhui")
                                  if self.navigateur.find_elements(By.ID, i)], formulaires)
        moment = datetime.datetime.now().strftime("%d/%m/%Y %H:%M:00")
        date = {"_T": 7, "V": moment}
        note = {"Eleve": dict(LEA), "Commentaire": "Note sans le droit", "Date": date, "Publiee": True}
        defaut = {"Eleve": dict(LEA), "DefautCarnet": True, "Date": date}
        cas = [("professeur SaisieCarnetCorrespondance note aux parents", (1, "dupont"), note),
               ("professeur SaisieCarnetCorrespondance note non publiee", (1, "dupont"),
                dict(note, Publiee=False)),
               ("professeur SaisieCarnetCorrespondance defaut du jour", (1, "dupont"), defaut),
               ("professeur SaisieCarnetCorrespondance defaut retire", (1, "dupont"), dict(defaut, DefautCarnet=False)),
               ("viescolaire SaisieCarnetCorrespondance defaut du jour", (13, "martin"), defaut),
               ("viescolaire SaisieCarnetCorrespondance defaut cle en minuscules", (13, "martin"),
                {"Eleve": dict(LEA), "defautcarnet": True, "Date": date}),
               ("viescolaire SaisieCarnetCorrespondance defaut retire", (13, "martin"),
                dict(defaut, DefautCarnet=False))]
        self.assertEqual(self.Jouer([(nom, session, "SaisieCarnetCorrespondance", 78, donnees, None, "droits", ())
                                     for nom, session, donnees in cas]), [])
        for espace, compte in ((1, "dupont"), (13, "martin")):
            self.assertNotIn("Note sans le droit", self.NotesDuCarnet(espace, compte))
        self.Connecter(13, "martin")
        self.Ecrire("SaisieCarnetCorrespondance", dict(note, Commentaire="Note de la vie scolaire"), 78)
        self.assertIn("Note de la vie scolaire", self.NotesDuCarnet(13, "martin"))

    # DUPONT's lesson of the current week, as his timetable names it: its element, its day
    # ("dd/mm/yyyy"), its moment as the page sends it, and the week.
    def LeconDeDupont(self):
        semaine = self.Espace("GEspace.NumeroSemaine()")
        reponse = self.Appel("PageEmploiDuTemps", {"NumeroSemaine": semaine, "Ressource": DUPONT}, 16)
        lecons = reponse["reponse"]["donnees"]["ListeCours"]
        lecons = lecons.get("V") if isinstance(lecons, dict) else lecons
        self.assertEqual(len(lecons), 1, reponse)
        date = lecons[0]["DateDuCours"]
        moment = date["V"] if isinstance(date, dict) else date
        return {"N": lecons[0]["N"]}, moment, semaine

    # The same moment AJours days away, as the page writes it.
    @staticmethod
    def Decale(moment, jours):
        lu = datetime.datetime.strptime(moment, "%d/%m/%Y %H:%M:%S" if " " in moment else "%d/%m/%Y")
        return (lu + datetime.timedelta(days=jours)).strftime("%d/%m/%Y %H:%M:%S")

    # Whether Tom is marked absent on the call sheet of DUPONT's lesson on that moment.
    def TomAbsentALAppel(self, cours, moment):
        reponse = self.Appel("PageSaisieAbsences", {}, 29, xml='<PageSaisieAbsences><Cours N="%s"/><Date>%s</Date>'
                             '</PageSaisieAbsences>' % (cours["N"], moment))
        racine = ElementTree.fromstring(reponse["reponse"]["xml"]["V"])
        nom = lambda e: e.tag.split("}")[-1]
        lignes = [e for liste in racine.iter() if nom(liste) == "ListeEleves"
                  for e in liste if nom(e) == "Eleve" and "BERNARD" in e.get("L", "")]
        self.assertEqual(len(lignes), 1, reponse)
        return any(nom(e) == "Absence" and e.get("G") == "13" for e in lignes[0])

    # DUPONT, whose profile reaches no day back, calls the roll of his lesson a week before or after
    # its day, on his desk or his phone, without its day, or with a second day under another case of
    # the key: none is today, whatever day it is; each is refused before the data server hears of
    # it, and the sheet of that day shows no absence. A change to his lesson that his profile does
    # not let him make, its memo, is refused the same way.
    def test_l_appel_et_les_changements_du_cours_ne_vont_qu_aux_jours_et_droits_du_professeur(self):
        self.Connecter(1, "dupont")
        cours, moment, semaine = self.LeconDeDupont()
        tom = [dict(TOM, Absent=True)]
        cas = [("professeur SaisieAbsences semaine passee", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": {"_T": 7, "V": self.Decale(moment, -7)}, "ListeEleves": tom}, None, "droits", ()),
               ("professeur SaisieAbsences semaine prochaine", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": {"_T": 7, "V": self.Decale(moment, 7)}, "ListeEleves": tom}, None, "droits", ()),
               ("professeur SaisieAbsences sans date", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "ListeEleves": tom}, None, "droits", ()),
               ("professeur SaisieAbsences deux dates", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": {"_T": 7, "V": moment}, "date": {"_T": 7, "V": self.Decale(moment, -7)},
                 "ListeEleves": tom}, None, "droits", ()),
               ("professeur SaisieCours memo sans le droit", (1, "dupont"), "SaisieCours", 16,
                {"cours": cours, "numeroSemaine": semaine, "memo": "Mémo sans le droit"}, None, "droits", ()),
               ("mobile SaisieAbsences semaine passee", (8, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": {"_T": 7, "V": self.Decale(moment, -7)}, "ListeEleves": tom}, None, "droits", ())]
        self.assertEqual(self.Jouer(cas), [])
        self.Connecter(1, "dupont")
        for decalage in (-7, 7):
            self.assertFalse(self.TomAbsentALAppel(cours, self.Decale(moment, decalage)), decalage)
        semaine_affichee = self.Appel("PageEmploiDuTemps", {"NumeroSemaine": semaine, "Ressource": DUPONT}, 16)
        self.assertNotIn("Mémo sans le droit", json.dumps(semaine_affichee, ensure_ascii=False))

    # On the day of his Monday lesson, the page offers DUPONT, whose profile reaches no day back, a
    # day's sheet to enter only on that day.
    @unittest.skipIf(test_navigateur.horloge_essai.A_L_HEURE_DE_LA_MACHINE,
                     "programmes instrumentés : heure de la machine, l'appel du lundi ne se saisit que le lundi")
    def test_la_page_n_offre_l_appel_qu_aux_jours_du_professeur(self):
        self.Connecter(1, "dupont")
        cours, moment, semaine = self.LeconDeDupont()
        jours = [d.get("V") if isinstance(d, dict) else d
                 for d in self.Espace("GValeurVariable(GEspace.Ressource().autorisations.DateSaisieAbsence)")]
        self.assertEqual([j[:10] for j in jours], [moment[:10]], "seul le jour du cours s'appelle")
        # Last week's sheet is shown as it stands, today's is entered.
        self.Onglet(29)
        self.assertTrue(self.navigateur.find_elements(By.ID, "id_enregistrer_appel"))
        choix = self.Espace("GEspace.choixCours[GEspace.ongletCourant] = {semaine: %d, N: null}, true" % (semaine - 1))
        self.assertTrue(choix)
        self.Onglet(16)
        self.Onglet(29)
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_enregistrer_appel"), [])
        self.assertTrue(all(not c.is_enabled() for c in self.navigateur.find_elements(By.CSS_SELECTOR, "input.CaseAbsent")))
        self.assertIn("ne se saisit pas ce jour", self.navigateur.page_source)

    # The server whose teachers' profiles reach five working days back at the roll call.
    @classmethod
    def ServeurJoursAvant(cls):
        if getattr(cls, "jours_avant", None) is None:
            cls.jours_avant = cls.ServeurEnClair(nom="acces-jours-avant", options=["--base-demo-appel-jours-avant", "5"])
        return cls.jours_avant

    # On the day of his Monday lesson, DUPONT, whose profile reaches five working days back, calls
    # the roll of that lesson on last Friday, a day he may enter but when the lesson is not given,
    # on his desk or his phone: refused before the data server hears of it, and that day's sheet
    # shows no absence; the same lesson last Monday, when it was given, is taken.
    @unittest.skipIf(test_navigateur.horloge_essai.A_L_HEURE_DE_LA_MACHINE,
                     "programmes instrumentés : heure de la machine, le vendredi passé ne se lit qu'à la date fixée")
    def test_l_appel_ne_va_qu_au_cours_donne_le_jour_nomme(self):
        self.serveur = self.ServeurJoursAvant()
        self.Connecter(1, "dupont")
        cours, moment, semaine = self.LeconDeDupont()
        jours = [(d.get("V") if isinstance(d, dict) else d)[:10]
                 for d in self.Espace("GValeurVariable(GEspace.Ressource().autorisations.DateSaisieAbsence)")]
        vendredi, lundi = self.Decale(moment, -3), self.Decale(moment, -7)
        self.assertIn(vendredi[:10], jours)
        self.assertIn(lundi[:10], jours)
        tom = [dict(TOM, Absent=True)]
        cas = [("professeur SaisieAbsences cours d'un autre jour", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": {"_T": 7, "V": vendredi}, "ListeEleves": tom}, None, "droits", ()),
               ("mobile SaisieAbsences cours d'un autre jour", (8, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": {"_T": 7, "V": vendredi}, "ListeEleves": tom}, None, "droits", ())]
        self.assertEqual(self.Jouer(cas), [])
        self.Connecter(1, "dupont")
        self.assertFalse(self.TomAbsentALAppel(cours, vendredi))
        self.Ecrire("SaisieAbsences", {"Cours": cours, "Date": {"_T": 7, "V": lundi}, "ListeEleves": tom}, 29)
        self.assertTrue(self.TomAbsentALAppel(cours, lundi))

    # The server whose teachers' profiles let them mark no absence at the roll call nor choose
    # their support groups' pupils, and move their lessons in the current week and the next only.
    @classmethod
    def ServeurRestreint(cls):
        if getattr(cls, "restreint", None) is None:
            cls.restreint = cls.ServeurEnClair(nom="acces-restreint", options=["--base-demo-professeurs-restreints"])
        return cls.restreint

    # DUPONT attaches to his lesson BLANC's homework-book entry that a change of the timetable
    # detached from its lesson: refused before the data server hears of it.
    def test_le_professeur_ne_rattache_a_son_cours_que_ses_propres_cahiers(self):
        self.serveur = self.ServeurRestreint()
        self.Connecter(1, "dupont")
        cours, moment, semaine = self.LeconDeDupont()
        cas = [("professeur SaisieRattachementCDT cahier d'un autre", (1, "dupont"), "SaisieRattachementCDT", None,
                {"CahierDeTextes": {"N": "900"}, "Cours": cours, "NumeroSemaine": semaine}, None, "droits", ())]
        self.assertEqual(self.Jouer(cas), [])

    # Without the absence right, DUPONT's sheet leaves the absences as they are and still takes
    # latenesses; an absence forged on his desk or his phone, or removed, is refused before the
    # data server hears of it, and the sheet shows none. His lesson moves in the weeks his profile
    # opens and no other, his support group's pupils are not his to choose, another teacher's
    # document is not his to give with his homework nor another's school-life file his to change:
    # refused the same way, the lesson where it was.
    @unittest.skipIf(test_navigateur.horloge_essai.A_L_HEURE_DE_LA_MACHINE,
                     "programmes instrumentés : heure de la machine, l'appel du lundi ne se saisit que le lundi")
    def test_sans_ses_droits_le_professeur_ne_marque_pas_d_absence_ni_ne_change_ses_cours_hors_de_ses_semaines(self):
        self.serveur = self.ServeurRestreint()
        self.Connecter(1, "dupont")
        cours, moment, semaine = self.LeconDeDupont()
        self.Onglet(29)
        lignes = {l.find_element(By.CSS_SELECTOR, ".EleveFeuilleAppel").text: l
                  for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel tbody tr")}
        self.assertIn("BERNARD Tom", lignes)
        self.assertTrue(all(not c.is_enabled() for c in self.navigateur.find_elements(By.CSS_SELECTOR, "input.CaseAbsent")))
        # The page's own roll call: Tom late, which the data server takes.
        avant = len(self.Journal())
        lignes["BERNARD Tom"].find_element(By.CSS_SELECTOR, "input.CaseRetard").click()
        self.navigateur.find_element(By.ID, "id_enregistrer_appel").click()
        test_navigateur.Attendre(lambda: any(l.startswith("APPEL ") and l != "APPEL REFUSE"
                                             for l in self.Journal()[avant:]), "le retard n'est pas enregistré")
        date = {"_T": 7, "V": moment}
        # The homework book's and the files' tabs are his: their writes meet the rights' check.
        publies = self.Espace("GEspace.onglets")
        for requete in ("SaisieCahierDeTextes", "SaisieDossiersVieScolaire"):
            self.assertTrue(set(self.routes[requete]["onglets"]) & set(publies), requete)
        cas = [("professeur SaisieAbsences absent sans le droit", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": date, "ListeEleves": [dict(TOM, Absent=True)]}, None, "droits", ()),
               ("professeur SaisieAbsences present sans le droit", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": date, "ListeEleves": [dict(TOM, Absent=False)]}, None, "droits", ()),
               ("professeur SaisieAbsences cle en minuscules", (1, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": date, "ListeEleves": [dict(TOM, absent=True)]}, None, "droits", ()),
               ("mobile SaisieAbsences absent sans le droit", (8, "dupont"), "SaisieAbsences", 29,
                {"Cours": cours, "Date": date, "ListeEleves": [dict(TOM, Absent=True)]}, None, "droits", ()),
               ("professeur SaisieCours deux semaines apres", (1, "dupont"), "SaisieCours", 16,
                {"cours": cours, "numeroSemaine": semaine + 2, "place": 3}, None, "droits", ()),
               ("professeur SaisieCours semaine passee", (1, "dupont"), "SaisieCours", 16,
                {"cours": cours, "numeroSemaine": semaine - 1, "place": 3}, None, "droits", ()),
               ("professeur SaisieElevesGAEV sans le droit", (1, "dupont"), "SaisieElevesGAEV", 16,
                {"cours": cours, "numeroSemaine": semaine, "listeEleves": [TOM]}, None, "droits", ()),
               # BLANC's document given again with DUPONT's homework, and BLANC's file of Léa
               # changed by DUPONT.
               ("professeur SaisieCahierDeTextes document d'un autre", (1, "dupont"), "SaisieCahierDeTextes", None,
                {"Cours": cours, "NumeroSemaine": semaine,
                 "ListeTravailAFaire": [{"Descriptif": "Exercices", "ListeDocumentsJoints": [{"N": "900"}]}]},
                None, "droits", ()),
               ("professeur SaisieDossiersVieScolaire dossier d'un autre", (1, "dupont"), "SaisieDossiersVieScolaire",
                None, {"Eleve": dict(LEA), "Dossier": {"N": "900"}, "Commentaire": "Modifié par DUPONT",
                       "Date": date}, None, "droits", ())]
        self.assertEqual(self.Jouer(cas), [])
        self.Connecter(1, "dupont")
        self.assertFalse(self.TomAbsentALAppel(cours, moment))
        debut = lambda c: int(c["Debut"]["V"] if isinstance(c["Debut"], dict) else c["Debut"])
        for numero in (semaine - 1, semaine + 2):
            reponse = self.Appel("PageEmploiDuTemps", {"NumeroSemaine": numero, "Ressource": DUPONT}, 16)
            lecons = reponse["reponse"]["donnees"]["ListeCours"]
            lecons = lecons.get("V") if isinstance(lecons, dict) else lecons
            self.assertEqual([debut(c) for c in lecons], [0], reponse)
        # Next week's lesson moves.
        self.Ecrire("SaisieCours", {"cours": cours, "numeroSemaine": semaine + 1, "place": 3}, 16)

    # Léa's quiz run, as her home page lists it, and her class's news item, as her news tab
    # shows it: their numbers in this session.
    def ExecutionEtActualiteDeLea(self):
        self.Connecter(3, "lea")
        accueil = self.Appel("PageAccueil", {}, 87)
        executions = accueil["reponse"]["donnees"]["listeExecutionsQCM"]
        executions = executions.get("V") if isinstance(executions, dict) else executions
        self.assertEqual(len(executions), 1, accueil)
        actualites = self.Appel("PageActualites", {}, 8)
        numeros = re.findall(r'<Actualite [^>]*\bN="(\w+)"', actualites["reponse"]["xml"]["V"])
        self.assertTrue(numeros, actualites)
        return {"N": executions[0]["N"], "G": 56}, {"N": numeros[0]}

    # A write that the data server carries out: its entry and the rows it changed.
    def Ecrire(self, requete, donnees, onglet):
        avant = len(self.Journal())
        resultat = self.Appel(requete, donnees, onglet)
        self.assertIn(self.Issue(resultat), ("vide", "donnees"), resultat)
        test_navigateur.Attendre(lambda: any(LIGNES_CHANGEES.match(l) for l in self.Journal()[avant:]),
                                 "%s ne change rien chez le serveur de données" % requete)

    # Hugo, of 3C, answers the quiz run of 4A's assessment and marks 4A's news item read, named
    # as Léa's pages name them: the server refuses both before the data server hears of them;
    # Léa's own reach it.
    def test_un_eleve_ne_repond_qu_a_ses_exercices_et_ne_lit_que_ses_actualites(self):
        execution, actualite = self.ExecutionEtActualiteDeLea()
        cas = [("%s SaisieQCMReponses execution de 4A" % PAGES[espace], (espace, "hugo"), "SaisieQCMReponses",
                87, {"executionQCM": execution}, None, "droits", NOMS_LEA) for espace in (3, 6)]
        cas += [("eleve SaisieActualites actualite de 4A", (3, "hugo"), "SaisieActualites", 8,
                 {"Actualite": actualite}, None, "droits", NOMS_LEA),
                ("eleve SaisieAccueil actualite de 4A", (3, "hugo"), "SaisieAccueil", 7,
                 {"Actualite": actualite}, None, "droits", NOMS_LEA)]
        self.assertEqual(self.Jouer(cas), [])
        self.Connecter(3, "lea")
        self.Ecrire("SaisieQCMReponses", {"executionQCM": execution}, 87)
        self.Ecrire("SaisieActualites", {"Actualite": actualite}, 8)

    # The server as the product runs, its resource numbers enciphered under each session's key.
    @classmethod
    def ServeurChiffre(cls):
        if getattr(cls, "chiffre", None) is None:
            cls.chiffre = cls.ServeurEnClair(chiffre=True)
        return cls.chiffre

    # Under the cipher, a number edited in the request, or taken from another session's pages
    # and replayed in this one, reaches nobody: the father signing with his daughter's number
    # edited or with Tom's from Tom's session, naming Tom's in his data, or Hugo sending Léa's
    # run and news item as her session numbers them. Each is refused, the data server changes
    # no row and the reply names nobody.
    def test_sous_le_chiffrement_un_numero_modifie_ou_rejoue_n_atteint_personne(self):
        self.serveur = self.ServeurChiffre()
        self.Connecter(3, "tom")
        tom = self.Espace("GElementSignature(GEspace.membre)")
        self.assertNotEqual(tom["N"], TOM["N"], "le numéro de Tom n'est pas chiffré")
        execution, actualite = self.ExecutionEtActualiteDeLea()
        self.Connecter(2, "paul")
        lea = self.Espace("GElementSignature(GEspace.membre)")
        modifie = dict(lea, N=lea["N"][:-1] + ("0" if lea["N"][-1] != "0" else "1"))
        motif = self.Espace("GEspace.miseEnPlace.listeMotifsAbsences[0]")
        cas = []
        for requete, onglet, donnees in (("PageReleve", 12, {}), ("PageBulletins", 13, {}),
                                         ("PagePresence", 19, {}),
                                         ("SaisieVieScolaire", 19, {"MotifParent": {"N": motif["N"]}}),
                                         ("SaisieActualites", 8, {"Actualite": actualite})):
            for membre, pour in ((modifie, "modifie"), (tom, "de la session de Tom")):
                cas.append(("parent %s membre %s" % (requete, pour), (2, "paul"), requete, onglet, donnees,
                            membre, "droits", NOMS_TOM + NOMS_LEA))
        cas += [("parent SaisieActualites eleve de la session de Tom", (2, "paul"), "SaisieActualites", 8,
                 {"Actualite": actualite, "Eleve": tom}, None, "droits", NOMS_TOM),
                ("parent SaisieVieScolaire eleve de la session de Tom", (2, "paul"), "SaisieVieScolaire", 19,
                 {"Eleve": tom, "MotifParent": {"N": motif["N"]}}, None, "droits", NOMS_TOM)]
        self.assertEqual(self.Jouer(cas), [])
        # Léa's run and news item replayed in Hugo's session read as no row there: they name
        # nothing that the server could refuse, and the data server, which reads them the same
        # way, refuses them and changes nothing.
        for requete, onglet, donnees in (("SaisieQCMReponses", 87, {"executionQCM": execution}),
                                         ("SaisieActualites", 8, {"Actualite": actualite})):
            with self.subTest(requete=requete):
                self.Connecter(3, "hugo")
                avant = len(self.Journal())
                resultat = self.Appel(requete, donnees, onglet)
                self.assertNotIn(self.Issue(resultat), ("vide", "donnees"), resultat)
                test_navigateur.Attendre(lambda: any(l.endswith(" REFUSE") for l in self.Journal()[avant:]),
                                         "le serveur de données ne refuse pas %s" % requete)
                lignes = self.Journal()[avant:]
                self.assertEqual([l for l in lignes if LIGNES_CHANGEES.match(l)], [], lignes)
                self.assertEqual([n for n in NOMS_LEA if n in json.dumps(resultat, ensure_ascii=False)], [])

    # Léa's internships as her father's internship tab lists them, each with its page: the one
    # at LEROY's bookshop and the one at another company's garage.
    def StagesDeLea(self):
        self.Connecter(2, "paul")
        eleve = '<Eleve N="%s" G="4"/>' % LEA["N"]
        liste = self.Appel("PageStage.General", {}, 42, xml="<PageStage.General>%s</PageStage.General>" % eleve)
        stages = {}
        for numero in re.findall(r'<Stage [^>]*\bN="(\w+)"', liste["reponse"]["xml"]["V"]):
            page = self.Appel("PageAppreciationFinDeStage", {}, 42, xml='<PageAppreciationFinDeStage>%s<Stage N="%s"/>'
                              '</PageAppreciationFinDeStage>' % (eleve, numero))["reponse"]["xml"]["V"]
            for entreprise in ("Librairie du Centre", "Garage des Tilleuls"):
                if entreprise in page:
                    stages[entreprise] = numero
        self.assertEqual(sorted(stages), ["Garage des Tilleuls", "Librairie du Centre"], liste)
        return stages["Librairie du Centre"], stages["Garage des Tilleuls"]

    # LEROY follows Léa's internship at his bookshop: her other one, at another company, he
    # neither reads nor appraises, though she is his intern; his own he does.
    def test_le_tuteur_n_atteint_pas_le_stage_de_son_stagiaire_dans_une_autre_entreprise(self):
        sien, autre = self.StagesDeLea()
        page = '<PageAppreciationFinDeStage><Eleve N="%s" G="4"/><Stage N="%%s"/></PageAppreciationFinDeStage>' % LEA["N"]
        garage = ("Garage des Tilleuls", "GIRARD", "Atelier de mécanique")
        cas = [("entreprise PageAppreciationFinDeStage autre entreprise", (4, "leroy"), "PageAppreciationFinDeStage",
                42, {}, None, "droits", garage, page % autre),
               ("entreprise SaisieAppreciationFinDeStage autre entreprise", (4, "leroy"),
                "SaisieAppreciationFinDeStage", 42, {"Stage": {"N": autre}, "Appreciation": "Très bien"}, None,
                "droits", garage),
               ("entreprise SaisieAppreciationFinDeStage autre entreprise par son genre", (4, "leroy"),
                "SaisieAppreciationFinDeStage", 42, {"Lien": {"N": autre, "G": 30}, "Appreciation": "Très bien"},
                None, "droits", garage)]
        self.assertEqual(self.Jouer(cas), [])
        self.Connecter(4, "leroy")
        self.assertIn("Librairie du Centre", self.Appel("PageAppreciationFinDeStage", {}, 42, xml=page % sien)
                      ["reponse"]["xml"]["V"])
        self.Ecrire("SaisieAppreciationFinDeStage", {"Stage": {"N": sien}, "Appreciation": "Très bien"}, 42)

    # A document fetched by the page, as its link gives it: the status and the bytes.
    def Telecharger(self, adresse):
        resultat = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            fetch(arguments[0]).then(function (r) {
              if (!r.ok) return fin({statut: r.status});
              return r.arrayBuffer().then(function (b) {
                var octets = new Uint8Array(b), texte = "";
                for (var i = 0; i < octets.length; i++) texte += String.fromCharCode(octets[i]);
                fin({statut: r.status, octets: btoa(texte)});
              });
            }, function (e) { fin({erreur: String(e)}); });""", adresse)
        if "octets" in resultat:
            resultat["octets"] = base64.b64decode(resultat["octets"])
        return resultat

    # The documents a space makes, asked for someone out of reach: a pupil of another family, of
    # a class the teacher does not teach, or another class's or teacher's timetable for a
    # family. None is made; the documents of the user's own reach are, and read as his.
    def test_un_document_pdf_n_est_fait_que_de_ce_que_l_utilisateur_atteint(self):
        trimestre = {"N": "1", "G": 2}  # the first term, row 1 of the periods
        semaine = {"numeroSemaine": 10}
        # The layout of a report card or a transcript, as the page asks for it.
        mise_en_page = {"portrait": True, "taillePolice": 10, "taillePoliceMin": 7, "taillePolicePied": 8,
                        "taillePolicePiedMin": 6, "hauteurServiceMin": 12, "hauteurServiceMax": 20,
                        "adapterHauteurService": True}
        cas = [
            (2, "paul", 2, {"eleve": TOM, "periode": trimestre}, 13, "droits", NOMS_TOM),
            (2, "paul", 0, dict(semaine, ressource=TOM), 16, "droits", NOMS_TOM),
            (2, "paul", 0, dict(semaine, ressource={"N": "2", "G": 1}), 16, "erreur", ()),
            (2, "paul", 0, dict(semaine, ressource={"N": "3", "G": 3}), 16, "erreur", ("BLANC",)),
            (3, "lea", 1, {"eleve": TOM, "periode": trimestre}, 12, "droits", NOMS_TOM),
            (3, "lea", 0, dict(semaine, ressource={"N": "2", "G": 1}), 16, "erreur", ()),
            (4, "leroy", 1, {"eleve": TOM, "periode": trimestre}, 12, "droits", NOMS_TOM),
            (1, "dupont", 2, {"eleve": HUGO, "periode": trimestre}, 13, "droits", NOMS_HUGO),
            (1, "dupont", 1, {"eleve": HUGO, "periode": trimestre}, 12, "droits", NOMS_HUGO),
            (1, "dupont", 3, {"eleve": HUGO}, 83, "droits", NOMS_HUGO),
            (1, "moreau", 2, {"eleve": LEA, "periode": trimestre}, 13, "droits", NOMS_LEA),
            (1, "moreau", 1, {"eleve": LEA, "periode": trimestre}, 12, "droits", NOMS_LEA),
        ]
        self.assertEqual(self.Jouer([
            ("%s GenerationPDF %d %s" % (compte, genre, json.dumps(donnees)), (espace, compte), "GenerationPDF",
             onglet, dict(donnees, genreGenerationPDF=genre, **({"options": mise_en_page} if genre in (1, 2) else {})),
             None, attendu, noms)
            for espace, compte, genre, donnees, onglet, attendu, noms in cas]), [])
        # Léa's report card, asked by her father and by her teacher, is made of her alone; its
        # link with another identifier gives nothing.
        for espace, compte in ((2, "paul"), (1, "dupont")):
            with self.subTest(compte=compte):
                self.Connecter(espace, compte)
                reponse = self.Appel("GenerationPDF", {"genreGenerationPDF": 2, "eleve": LEA, "periode": trimestre,
                                                       "options": mise_en_page}, 13)
                adresse = reponse["reponse"]["donnees"]["url"]["V"]
                autre = re.sub(r"ID=[0-9A-F]", lambda m: m.group(0)[:-1] + ("0" if m.group(0)[-1] != "0" else "1"),
                               adresse)
                self.assertNotEqual(autre, adresse)
                self.assertEqual(self.Telecharger(autre).get("statut"), 404)
                document = self.Telecharger(adresse)
                self.assertEqual(document.get("statut"), 200, document)
                pdf = self.resultats / ("bulletin-%s.pdf" % compte)
                pdf.write_bytes(document["octets"])
                texte = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout
                self.assertIn("PETIT", texte)
                self.assertNotIn("BERNARD", texte)

    # The calendar link of Léa's timetable, edited, gives no calendar; as it came, her lessons.
    def test_le_lien_du_calendrier_modifie_ne_donne_rien(self):
        self.Connecter(3, "lea")
        self.Onglet(16)
        adresse = self.navigateur.find_element(By.ID, "id_lien_calendrier").get_attribute("href")
        jeton = re.search(r"icalsecurise=([0-9A-Fa-f]+)", adresse).group(1)
        for modifie in (jeton[:-1] + ("0" if jeton[-1] != "0" else "1"), jeton[:8], "0" * len(jeton)):
            with self.subTest(jeton=modifie):
                try:
                    with urllib.request.urlopen(adresse.replace(jeton, modifie), timeout=test_navigateur.DELAI) as r:
                        texte = r.read().decode("utf-8", "replace")
                except urllib.error.HTTPError as erreur:
                    texte = "HTTP %d" % erreur.code
                self.assertNotIn("BEGIN:VEVENT", texte)
        with urllib.request.urlopen(adresse, timeout=test_navigateur.DELAI) as reponse:
            self.assertIn("MATHEMATIQUES", reponse.read().decode("utf-8"))

    def test_une_requete_d_un_autre_espace_met_fin_a_la_session(self):
        cas = [c for c in TableDesCas(self.routes) if c[0].endswith(" autre espace")]
        self.assertGreater(len(cas), 100)
        self.assertEqual(self.Jouer(cas), [])

    def test_une_famille_qui_nomme_un_autre_enfant_est_refusee(self):
        cas = [c for c in TableDesCas(self.routes)
               if c[1][0] in FAMILLES and "cours" not in c[4] and not c[0].endswith(" autre espace")]
        self.assertEqual(self.Jouer(cas), [])

    def test_un_professeur_qui_nomme_un_autre_professeur_ou_l_eleve_d_un_autre_est_refuse(self):
        cas = [c for c in TableDesCas(self.routes) if c[1][0] in (1, 8) and not c[0].endswith(" autre espace")]
        self.assertEqual(self.Jouer(cas), [])

    def test_la_vie_scolaire_qui_nomme_un_autre_utilisateur_est_refusee(self):
        cas = [c for c in TableDesCas(self.routes) if c[1][0] == 13 and not c[0].endswith(" autre espace")]
        self.assertEqual(self.Jouer(cas), [])


def main():
    lecteur = argparse.ArgumentParser()
    for option in ("--programme", "--donnees", "--configuration", "--courriel", "--resultats"):
        lecteur.add_argument(option, required=True)
    test_navigateur.ARGUMENTS, reste = lecteur.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + reste, verbosity=2)


if __name__ == "__main__":
    main()
