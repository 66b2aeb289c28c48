#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine
{

/// Why an operation failed, as a text for the log or the player.
class Error
{
public:
    explicit Error(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const& { return m_text; }
    std::string Text() && { return std::move(m_text); }

private:
    std::string m_text;
};

/// An error with this text; converts to a failed Result of any type: `return engine::Fail("No such song");`.
inline Error Fail(std::string text)
{
    return Error(std::move(text));
}

/// Whether U converts to the value of a Result<T> without being the value, an Error or the Result itself.
template <class U, class T, class R>
concept BuildsValueOf = !std::same_as<std::remove_cvref_t<U>, T> && !std::same_as<std::remove_cvref_t<U>, Error> &&
                        !std::same_as<std::remove_cvref_t<U>, R> && std::convertible_to<U, T>;

/// The value of an operation that worked, or the error text of one that failed. The one way a function
/// outside the chart library reports a failure; dropping it unread is a compiler warning (and an error
/// in our targets), so a failure cannot pass for success.
template <class T> class [[nodiscard]] Result
{
public:
    static_assert(!std::is_reference_v<T>, "hold a pointer or a reference_wrapper instead");

    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    /// Anything T is built from implicitly, so `return "text";` works for a Result<std::string>. The constraint
    /// leaves Result itself out, so copies and moves still take the copy and move constructors.
    // NOLINTBEGIN(bugprone-forwarding-reference-overload)
    template <class U>
    requires BuildsValueOf<U, T, Result> Result(U&& value) : m_state(std::in_place_index<0>, std::forward<U>(value)) {}
    // NOLINTEND(bugprone-forwarding-reference-overload)

    bool HasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    /// The value; only after HasValue() (reading the value of a failure throws std::bad_variant_access).
    T& Value() & { return std::get<0>(m_state); }
    const T& Value() const& { return std::get<0>(m_state); }
    T&& Value() && { return std::get<0>(std::move(m_state)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    /// The value, or fallback when the operation failed.
    template <class U> T ValueOr(U&& fallback) const&
    {
        return HasValue() ? Value() : static_cast<T>(std::forward<U>(fallback));
    }
    template <class U> T ValueOr(U&& fallback) &&
    {
        return HasValue() ? std::move(*this).Value() : static_cast<T>(std::forward<U>(fallback));
    }

    /// The error text; empty when the operation worked.
    const std::string& ErrorText() const { return HasValue() ? EmptyText() : std::get<1>(m_state).Text(); }

    /// Whether the operation worked and handed back this value.
    friend bool operator==(const Result& result, const T& value)
    {
        return result.HasValue() && result.Value() == value;
    }

private:
    static const std::string& EmptyText()
    {
        static const std::string empty;
        return empty;
    }

    std::variant<T, Error> m_state;
};

/// Success or the error text, for an operation with nothing to hand back.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool HasValue() const { return !m_error.has_value(); }
    explicit operator bool() const { return HasValue(); }

    /// The error text; empty when the operation worked.
    const std::string& ErrorText() const
    {
        static const std::string empty;
        return m_error ? m_error->Text() : empty;
    }

private:
    std::optional<Error> m_error;
};

/// A success with nothing to hand back.
inline Result<void> Ok()
{
    return {};
}

/// The error of a failed result, to hand it up as a failure of another type: `if (!bytes) return Fail(bytes);`.
template <class T> Error Fail(const Result<T>& failed)
{
    return Error(failed.ErrorText());
}

/// The error of a failed result with what was being done in front: "Cannot save the options: " + the text.
template <class T> Error Fail(std::string context, const Result<T>& failed)
{
    return Error(std::move(context) + failed.ErrorText());
}

} // namespace engine

/// Evaluates a Result; when it failed, returns its error from the enclosing function (whose own return type
/// is any Result): `SPINDLE_TRY(WriteHeader(file));`.
#define SPINDLE_TRY(expression)                                                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        if (auto spindleTryResult = (expression); !spindleTryResult) return ::engine::Fail(spindleTryResult);          \
    } while (false)
