/*
 * Gives a link dialog the editor's own file choosers. Each of the seven Chooser fields points at
 * the static demande of the matching file selection dialog, while texte_saisie and nouvelle_page
 * stay empty and prompts stays null.
 */
#include "LinkDialogServices.h"

#include "editor/files/Selection_fichier_document.h"
#include "editor/files/Selection_fichier_image.h"
#include "editor/files/Selection_fichier_page.h"
#include "editor/files/Selection_fichier_programme.h"
#include "editor/files/Selection_fichier_son.h"
#include "editor/files/Selection_fichier_texte.h"
#include "editor/files/Selection_fichier_video.h"

LinkDialogServices::LinkDialogServices()
    : page(&Selection_fichier_page::demande),
      texte(&Selection_fichier_texte::demande),
      image(&Selection_fichier_image::demande),
      video(&Selection_fichier_video::demande),
      son(&Selection_fichier_son::demande),
      programme(&Selection_fichier_programme::demande),
      document(&Selection_fichier_document::demande) {}
