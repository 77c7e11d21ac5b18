"""A calendar text read by libical, the reader calendar programs build on, through ctypes: the
browser walk checks that a feed the server hands out parses, as a subscriber's program reads it.
"""
import ctypes
import ctypes.util


class TempsIcal(ctypes.Structure):
    _fields_ = [("year", ctypes.c_int), ("month", ctypes.c_int), ("day", ctypes.c_int),
                ("hour", ctypes.c_int), ("minute", ctypes.c_int), ("second", ctypes.c_int),
                ("is_date", ctypes.c_int), ("is_daylight", ctypes.c_int),
                ("zone", ctypes.c_void_p)]


def _Bibliotheque():
    nom = ctypes.util.find_library("ical")
    if nom is None:
        raise RuntimeError("libical introuvable (paquet libical-dev)")
    ical = ctypes.CDLL(nom)
    composant = ctypes.c_void_p
    for fonction, resultat, arguments in (
            ("icalparser_parse_string", composant, [ctypes.c_char_p]),
            ("icalcomponent_count_errors", ctypes.c_int, [composant]),
            ("icalcomponent_string_to_kind", ctypes.c_int, [ctypes.c_char_p]),
            ("icalcomponent_get_first_component", composant, [composant, ctypes.c_int]),
            ("icalcomponent_get_next_component", composant, [composant, ctypes.c_int]),
            ("icalcomponent_get_summary", ctypes.c_char_p, [composant]),
            ("icalcomponent_get_dtstart", TempsIcal, [composant]),
            ("icalcomponent_get_dtend", TempsIcal, [composant]),
            ("icaltime_as_ical_string", ctypes.c_char_p, [TempsIcal]),
            ("icalcomponent_free", None, [composant])):
        getattr(ical, fonction).restype = resultat
        getattr(ical, fonction).argtypes = arguments
    return ical


def LireCalendrier(texte):
    """The events of the text as (summary, start, end, all day), the times as libical writes
    them; None when libical refuses the text or marks errors in it."""
    ical = _Bibliotheque()
    calendrier = ical.icalparser_parse_string(texte.encode("utf-8"))
    if not calendrier:
        return None
    try:
        if ical.icalcomponent_count_errors(calendrier) != 0:
            return None
        genre = ical.icalcomponent_string_to_kind(b"VEVENT")
        evenements = []
        evenement = ical.icalcomponent_get_first_component(calendrier, genre)
        while evenement:
            debut = ical.icalcomponent_get_dtstart(evenement)
            fin = ical.icalcomponent_get_dtend(evenement)
            resume = ical.icalcomponent_get_summary(evenement)
            evenements.append((resume.decode("utf-8") if resume else "",
                               ical.icaltime_as_ical_string(debut).decode("ascii"),
                               ical.icaltime_as_ical_string(fin).decode("ascii"),
                               bool(debut.is_date)))
            evenement = ical.icalcomponent_get_next_component(calendrier, genre)
        return evenements
    finally:
        ical.icalcomponent_free(calendrier)
