#include "game/app/template_check.hpp"

#include <cstdlib>
#include <type_traits>
#include <vector>

#include <fmt/core.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/folders.hpp"
#include "engine/render/sprites.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/start_game.hpp"
#include "game/services/assets/prefab_hub.hpp"
#include "game/views/characters/enemy_views.hpp"
#include "game/views/characters/player_skeletal_view.hpp"
#include "game/views/damage_view.hpp"
#include "game/views/projectiles/projectile_views.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/spell_counter.hpp"
#include "game/windows/battle/boon_selector_view.hpp"
#include "game/windows/battle/rune_pad.hpp"
#include "game/windows/battle/spell_book.hpp"
#include "game/windows/chest/loot_box_views.hpp"
#include "game/windows/result/finish_level_mediator.hpp"
#include "game/windows/shop/shop_views.hpp"
#include "game/windows/spells/spell_info_view.hpp"
#include "game/windows/spells/spell_upgrade_view.hpp"
#include "game/windows/stats/player_upgrade_view.hpp"

namespace game {
namespace {

// Hands the heap's free pages back to the system, where the heap is the GNU C library's; another C library keeps
// its heap in its own way. A sanitizer's allocator keeps memory of its own, which the library's trim knows nothing
// of and must not walk.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr bool isSanitized = true;
#elif defined(__has_feature)
    constexpr bool isSanitized =
        __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer);
#else
    constexpr bool isSanitized = false;
#endif
    if constexpr (!isSanitized) malloc_trim(0);
#endif
}

using engine::JsonReader;
using engine::Template;

// More would slow the game's own thread as much as they save.
constexpr size_t ReaderCount = 3;

// A view that the table may name but that no class defines; its template is read all the same.
template <class T, class = void>
struct IsDefined : std::false_type {};
template <class T>
struct IsDefined<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <class T>
struct IsTemplate : std::false_type {};
template <class T>
struct IsTemplate<Template<T>> : std::true_type {};

template <class T>
struct IsViewList : std::false_type {};
template <class Key, class T>
struct IsViewList<std::vector<KeyedView<Key, T>>> : std::true_type {};

// `field` is where the table names the template.
template <class T>
void Check(engine::Scenes& scenes, const JsonReader& field, const Template<T>& listed) {
    if (!listed) return;
    if constexpr (IsDefined<T>::value) {
        if (!scenes.Check(listed))
            field.Fail(engine::Say("\"{}\" has no {}", engine::Quote{listed.Path}, engine::TypeName<T>()));
    } else {
        scenes.Check(Template<>{listed.Path});
    }
}

// Checks every `parts`th of the templates that the table lists, from the `part`th on, keeping in `at` the
// place in the table of the one being checked.
void CheckListedTemplates(engine::Context& context, const std::string& hubPath, size_t part, size_t parts, size_t& at) {
    auto& resources = context.Use<engine::Resources>();
    const auto hub = resources.Load<PrefabHub>(hubPath);
    auto& scenes = context.Use<engine::Scenes>();
    const JsonReader json(resources.Document(hubPath), &context);
    size_t index = 0;
    const auto check = [&](const JsonReader& field, const auto& listed) {
        if (!listed || (at = index++) % parts != part) return;
        Check(scenes, field, listed);
    };
    engine::ForEachField(*hub, [&](std::string_view key, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (IsTemplate<Field>::value) {
            if (field) check(json.Field(key), field);
        } else if constexpr (IsViewList<Field>::value) {
            for (size_t i = 0; i < field.size(); ++i) {
                if (field[i].View) check(json.Field(key).Item(i).Field("View"), field[i].View);
            }
        }
    });
}

}  // namespace

TemplateCheck::TemplateCheck(engine::Context& context, const std::string& hubPath) : _hubPath(hubPath) {
    Start(context);
}

TemplateCheck::TemplateCheck(const engine::Folders& folders, const std::string& hubPath)
    : _hubPath(hubPath), _own(std::make_unique<engine::Context>()) {
    _own->Add<engine::Log>();
    _own->Add<engine::Resources>(*_own, folders.Assets, folders.Baked);
    _own->Add<engine::Sprites>(folders.Baked);
    auto& types = _own->Add<engine::ComponentTypes>();
    engine::RegisterEngineComponents(types);
    RegisterGameComponents(types);
    Start(*_own);
}

void TemplateCheck::Start(engine::Context& context) {
    const std::string& hubPath = _hubPath;
    const auto& resources = context.Use<engine::Resources>();
    auto& sprites = context.Use<engine::Sprites>();
    // Its first use reads the list of sprites; after that, finding one only reads.
    sprites.Find("");
    for (size_t part = 0; part < ReaderCount; ++part) {
        Workspace& space = *_readers.emplace_back(std::make_unique<Reader>())->Space;
        space.Context.Lend(space.Log);
        space.Context.Lend(context.Use<engine::ComponentTypes>());
        space.Context.Lend(sprites);
        space.Context.Add<engine::Resources>(space.Context, resources);
        space.Context.Add<engine::Audio>(resources.BakedFolder());
        space.Context.Add<engine::Scenes>(space.Context);
    }
    // Only the start of a thread can fail once one runs; then those that run are waited for.
    try {
        for (size_t part = 0; part < ReaderCount; ++part) {
            Reader& reader = *_readers[part];
            reader.Thread = std::thread([&reader, hubPath, part] {
                size_t at = 0;
                try {
                    CheckListedTemplates(reader.Space->Context, hubPath, part, ReaderCount, at);
                } catch (...) {
                    reader.Failure = std::current_exception();
                    reader.FailedAt = at;
                }
                // Let go of it at once, on this thread, and give it back to the system. The reading allocated from
                // a heap of this thread's own, which keeps what is freed for threads to come. Trimming gives back
                // the free pages within a heap but not its free end, where all of it runs together once the
                // thread has ended and the blocks that it caches are freed: here, with those still in between,
                // nearly all of it goes back.
                reader.Space.reset();
                GiveBackFreedMemory();
            });
        }
    } catch (...) {
        Join();
        throw;
    }
}

TemplateCheck::~TemplateCheck() {
    Join();
}

void TemplateCheck::Join() {
    for (const auto& reader : _readers) {
        if (reader->Thread.joinable()) reader->Thread.join();
    }
}

void TemplateCheck::Finish() {
    if (!_readers.empty()) {
        Join();
        // The first mistake in the table's order, however the templates were shared out.
        const Reader* first = nullptr;
        for (const auto& reader : _readers) {
            if (reader->Failure && (!first || reader->FailedAt < first->FailedAt)) first = reader.get();
        }
        if (first) _failure = first->Failure;
        _readers.clear();
        _own.reset();
    }
    if (_failure) std::rethrow_exception(_failure);
}

}  // namespace game
