// The media module's converter: sounds and videos turned into Ogg/Opus and WebM by GStreamer
// pipelines, for the web export.
#include "platform/MediaConverter.h"

#include <QFile>
#include <QtGlobal>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <memory>

namespace {

// How long a file may take to be looked at.
constexpr GstClockTime kExamen = 8 * GST_SECOND;
// How often a conversion looks at its messages and asks whether to go on.
constexpr GstClockTime kPas = 100 * GST_MSECOND;
// A conversion whose position has not moved for this many steps is stuck.
constexpr int kPasSansAvancer = 300;

// The pipelines, each with a "source" file reader and a "target" file writer.
constexpr auto kVersOggOpus =
    "filesrc name=source ! decodebin ! audioconvert ! audioresample ! opusenc bitrate=96000 ! oggmux "
    "! filesink name=target";
// decodebin is named d and webmmux m. Each branch appended in lance links one stream of d to m,
// and the spaces at the joins keep the descriptions apart.
constexpr auto kWebM = "filesrc name=source ! decodebin name=d webmmux name=m ! filesink name=target ";
constexpr auto kBrancheImage =
    " d. ! videoconvert ! queue ! vp8enc deadline=1 cpu-used=4 threads=2 target-bitrate=1000000 "
    "keyframe-max-dist=125 ! queue ! m.";
constexpr auto kBrancheSon = " d. ! audioconvert ! audioresample ! queue ! opusenc bitrate=96000 ! queue ! m.";

// Never called on null, since unique_ptr skips its deleter for a null pointer, as when
// gst_parse_launch fails.
struct Unref {
  void operator()(gpointer object) const { gst_object_unref(object); }
};
using Element = std::unique_ptr<GstElement, Unref>;
using Bus = std::unique_ptr<GstBus, Unref>;

// Takes the error and frees it; a null error gives an empty text.
QString texteErreur(GError* error) {
  if (!error) return {};
  const QString text = QString::fromUtf8(error->message);
  g_error_free(error);
  return text;
}

// Takes ownership of the caps and releases them. The name is that of the first structure, or empty
// when there is none.
QString nomCaps(GstCaps* caps, bool* aac = nullptr) {
  if (!caps) return {};
  QString name;
  if (gst_caps_get_size(caps) > 0) {
    const GstStructure* s = gst_caps_get_structure(caps, 0);
    name = QString::fromUtf8(gst_structure_get_name(s));
    int version = 0;
    // AAC is audio/mpeg with mpegversion 4; *aac is left untouched when the caps are null or
    // empty.
    if (aac) *aac = name == QLatin1String("audio/mpeg") && gst_structure_get_int(s, "mpegversion", &version) && version == 4;
  }
  gst_caps_unref(caps);
  return name;
}

class GstConverter : public MediaConverter {
 public:
  // Each failure fills contenu.erreur with a French reason; only GST_DISCOVERER_OK goes on to
  // describe the streams.
  Contenu examine(const QString& path) override {
    Contenu contenu;
    if (!demarre()) {
      contenu.erreur = QStringLiteral("GStreamer ne peut pas démarrer sur cet ordinateur.");
      return contenu;
    }
    GError* error = nullptr;
    gchar* uri = gst_filename_to_uri(QFile::encodeName(path).constData(), &error);
    if (!uri) {
      contenu.erreur = QStringLiteral("Le fichier ne peut pas être ouvert (%1).").arg(texteErreur(error));
      return contenu;
    }
    // The discoverer gives up on a file after kExamen, which is reported as
    // GST_DISCOVERER_TIMEOUT.
    GstDiscoverer* discoverer = gst_discoverer_new(kExamen, &error);
    if (!discoverer) {
      g_free(uri);
      contenu.erreur = QStringLiteral("GStreamer ne peut pas examiner le fichier (%1).").arg(texteErreur(error));
      return contenu;
    }
    GstDiscovererInfo* info = gst_discoverer_discover_uri(discoverer, uri, &error);
    g_free(uri);
    // No info at all is treated like any other read error.
    const GstDiscovererResult result = info ? gst_discoverer_info_get_result(info) : GST_DISCOVERER_ERROR;
    switch (result) {
      case GST_DISCOVERER_OK: decrit(info, &contenu); break;
      case GST_DISCOVERER_MISSING_PLUGINS:
        contenu.erreur = QStringLiteral("GStreamer ne sait pas décoder ce format sur cet ordinateur.");
        break;
      case GST_DISCOVERER_TIMEOUT:
        contenu.erreur = QStringLiteral("GStreamer n’arrive pas à lire ce fichier : il est sans doute abîmé.");
        break;
      default:
        contenu.erreur = QStringLiteral("GStreamer ne sait pas lire ce fichier : il est abîmé ou d’un format inconnu.");
        break;
    }
    // An error may come with an info, so it is freed in every case; the info and the discoverer
    // are released here too.
    if (error) g_error_free(error);
    if (info) gst_discoverer_info_unref(info);
    g_object_unref(discoverer);
    return contenu;
  }

  bool convertit(const QString& source, const QString& target, Format format,
                 const std::function<bool()>& continuer, QString* erreur) override {
    QString texte;
    const bool ok = lance(source, target, format, continuer, &texte);
    if (!ok) {
      // The partly written target is removed on any failure, an interruption included.
      QFile::remove(target);
      if (erreur) *erreur = texte;
    }
    return ok;
  }

 private:
  static bool demarre() {
    // GStreamer is initialised once per process, and the result of that first attempt serves every
    // later call.
    static const bool ready = gst_init_check(nullptr, nullptr, nullptr);
    return ready;
  }

  static void decrit(GstDiscovererInfo* info, Contenu* contenu) {
    contenu->lisible = true;
    GList* videos = gst_discoverer_info_get_video_streams(info);
    GList* sons = gst_discoverer_info_get_audio_streams(info);
    contenu->video = videos != nullptr;
    contenu->son = sons != nullptr;
    // H.264 only when there is at least one video stream and every one is H.264. With no sound the
    // AAC test passes, since aac starts true.
    bool h264 = videos != nullptr;
    for (GList* l = videos; l; l = l->next)
      h264 = h264 && nomCaps(gst_discoverer_stream_info_get_caps(GST_DISCOVERER_STREAM_INFO(l->data))) ==
                         QLatin1String("video/x-h264");
    bool aac = true;
    for (GList* l = sons; l; l = l->next) {
      bool celuiCi = false;
      nomCaps(gst_discoverer_stream_info_get_caps(GST_DISCOVERER_STREAM_INFO(l->data)), &celuiCi);
      aac = aac && celuiCi;
    }
    gst_discoverer_stream_info_list_free(videos);
    gst_discoverer_stream_info_list_free(sons);
    GstDiscovererStreamInfo* top = gst_discoverer_info_get_stream_info(info);
    // MP4 is recognised by the container's video/quicktime caps; an MP4 holding H.264 video and no
    // sound sets mp4H264Aac.
    const bool mp4 = top && nomCaps(gst_discoverer_stream_info_get_caps(top)) == QLatin1String("video/quicktime");
    if (top) gst_discoverer_stream_info_unref(top);
    contenu->mp4H264Aac = mp4 && h264 && aac;
  }

  bool lance(const QString& source, const QString& target, Format format, const std::function<bool()>& continuer,
             QString* erreur) {
    if (!demarre()) {
      *erreur = QStringLiteral("GStreamer ne peut pas démarrer sur cet ordinateur.");
      return false;
    }
    // Ogg/Opus unless WebM is asked. WebM needs the source examined first, so the pipeline gets a
    // branch only for the streams the source has: a sound-only file gets kWebM plus kBrancheSon.
    QByteArray description(kVersOggOpus);
    if (format == Format::WebM) {
      const Contenu contenu = examine(source);
      if (!contenu.lisible) {
        *erreur = contenu.erreur;
        return false;
      }
      description = kWebM;
      if (contenu.video) description += kBrancheImage;
      if (contenu.son) description += kBrancheSon;
    }
    GError* error = nullptr;
    Element pipeline(gst_parse_launch(description.constData(), &error));
    // A pipeline returned together with an error also counts as a failure, and Element then
    // releases it.
    if (!pipeline || error) {
      *erreur = QStringLiteral("GStreamer ne peut pas préparer la conversion (%1).").arg(texteErreur(error));
      return false;
    }
    // Both descriptions name a "source" and a "target"; gst_bin_get_by_name adds a reference,
    // which Element drops.
    Element lecteur(gst_bin_get_by_name(GST_BIN(pipeline.get()), "source"));
    Element ecrivain(gst_bin_get_by_name(GST_BIN(pipeline.get()), "target"));
    g_object_set(lecteur.get(), "location", QFile::encodeName(source).constData(), nullptr);
    g_object_set(ecrivain.get(), "location", QFile::encodeName(target).constData(), nullptr);
    const bool ok = joue(pipeline.get(), continuer, erreur);
    // Brought to NULL whatever the outcome, so the files are closed before the pipeline is
    // released and before convertit may remove the target.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return ok;
  }

  // Runs the pipeline to its end; false when it fails, stalls or is stopped.
  static bool joue(GstElement* pipeline, const std::function<bool()>& continuer, QString* erreur) {
    Bus bus(gst_element_get_bus(pipeline));
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
      *erreur = QStringLiteral("GStreamer ne peut pas lancer la conversion.");
      return false;
    }
    // derniere is the last position seen and immobile counts the steps without change.
    gint64 derniere = -1;
    int immobile = 0;
    for (;;) {
      // Asked before each wait, so that even a conversion shorter than one wait can be stopped.
      if (continuer && !continuer()) {
        *erreur = QStringLiteral("La conversion a été interrompue.");
        return false;
      }
      // Waits at most kPas for an end or an error; the first one ends the loop, and only the end
      // of stream returns true.
      GstMessage* message = gst_bus_timed_pop_filtered(bus.get(), kPas,
                                                       static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
      if (message) {
        const bool fin = GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (!fin) {
          GError* error = nullptr;
          gst_message_parse_error(message, &error, nullptr);
          *erreur = QStringLiteral("La conversion a échoué (%1).").arg(texteErreur(error));
        }
        gst_message_unref(message);
        return fin;
      }
      gint64 position = -1;
      gst_element_query_position(pipeline, GST_FORMAT_TIME, &position);
      // A failed query leaves position at -1, which also counts as not moving; 300 such steps of
      // 100 ms give up after about 30 seconds.
      immobile = position == derniere ? immobile + 1 : 0;
      derniere = position;
      if (immobile >= kPasSansAvancer) {
        *erreur = QStringLiteral("La conversion n’avance plus.");
        return false;
      }
    }
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT MediaConverter* scenova_media_converter() {
  static GstConverter converter;
  return &converter;
}
